#pragma once
// Everything the game uses of the ad network, in one include.
#include "sdk/ads/AdErrors.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/AppOpenAd.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/MobileAds.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"
#include "sdk/ads/SampleAdUnits.h"
