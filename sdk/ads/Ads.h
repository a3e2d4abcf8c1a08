#pragma once
// Everything the game uses of the ad network, in one include.
#include "sdk/ads/AdFailure.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/BannerStrip.h"
#include "sdk/ads/FullScreenAd.h"
#include "sdk/ads/SampleUnits.h"
