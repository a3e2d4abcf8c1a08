#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace cs {

// The first scene's controller: asks once for the privacy policy, then leaves for the shop and
// wakes the ad service.
class Splash : public Component {
public:
    Ref<Object> PrivacyPopUp;
    Ref<Object> AdsObject;

    void onStart() override;
    void OnClickAccept();
    void VisitPrivacy();
};

// Shows one of two button sets, chosen by a stored flag, each time it becomes active.
class PrivacyPolicy_Vellim : public Component {
public:
    Ref<Object> Set_01;
    Ref<Object> Set_02;
    void onEnable() override;
};

// Returns to the shop behind the loading bar and asks for an interstitial.
class BackButton : public Component {
public:
    void GoBack();
};

}  // namespace cs
