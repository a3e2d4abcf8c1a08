#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphics.h"

namespace cs {

// Opens and closes the modal dialogues with a pop, carries the buttons every scene shares
// (home, back, privacy, more games, rate, exit), offers the rate-us dialogue on every third
// visit of the shop, and keeps the next-unlock bar.
class UiManager : public Component {
public:
    Ref<Object> dialogues;  // the layer: parent of all dialogues, with a backdrop image
    Ref<Object> watchVideoDialogue;
    Ref<Object> rate_us_dialogue;
    Ref<Object> winDialogue;
    Ref<Object> exit_dialogue;
    Ref<Image> NextUnlockBar;  // may be none

    void onStart() override;

    void OpenDialogue(Object* targetDialogue);
    void Hide_All_Dialogues();
    void OpenRateUsPopUp();
    void UpdateUnlockBar();  // showUnlockBarStep, then storeUnlockBar
    // The bar's next quarter (empty again after the fourth): animated now, returned so that a
    // reward can store it together with its coins.
    float showUnlockBarStep();
    static void storeUnlockBar(float value);

    void Click_Home_Btn();
    void Click_Back_Btn();
    void ClickPrivacyPolicy();
    void ClickMoreGames();
    void RateGame();
    void ExitGame();

private:
    void closeDialogues();  // once the closing pop has played

    std::vector<Ref<Object>> allDialogues;
    Ref<Object> activeDialogue;
};

}  // namespace cs
