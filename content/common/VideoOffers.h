#pragma once
#include <string>
#include <vector>

#include "content/common/Ui.h"

namespace cs {
class AdsUiManager;
class RewardedVideoAdCaller;
}  // namespace cs

namespace cs::content {

// The numbering of a group's video offers: on the group's own object, so it runs before the
// offers inside it are created and read their names. Offers are added to it as they are built.
AdsUiManager& numberVideoOffers(Node group, const std::string& prefix);

// A gold "watch a video" pill that is a video offer: its button asks for the video; the
// reward goes where the offer's flags say. Its name is set by the group's numbering.
Node videoOfferPill(Node parent, AdsUiManager& numbering, float w, float h);

// A lock over a shop item until a video is watched for it: a dim cover with a video badge,
// sized as the item. The item's own button waits until the offer is gone.
RewardedVideoAdCaller& unlockOffer(Node item, AdsUiManager& numbering, float w, float h);

}  // namespace cs::content
