/*
 * Builds one dimmed layer of dialogue cards under a canvas and the UiManager that runs them. The
 * manager is created first, because the buttons made afterwards capture a pointer to it and call
 * its methods when pressed. Once the cards exist, their objects are stored in the manager's
 * fields, and the layer gets a back-key answer that asks the manager. The layer and its cards
 * start hidden.
 */
#include "content/common/Dialogues.h"

#include <cstdio>

#include "content/common/Palette.h"
#include "content/common/Ui.h"
#include "content/common/VideoOffers.h"
#include "engine/ui/BackKey.h"
#include "game/ads/AdsUiManager.h"
#include "game/ads/RewardedVideoAdCaller.h"
#include "game/presentation/My_Popup.h"
#include "game/shell/UiManager.h"

namespace cs::content {

namespace {

// Children are placed from the card's centre: the panel is 460 high, so its top edge is at 230 and
// the title at 178 sits just inside it. The card starts at 0.3 scale, so whatever shows it must
// also bring it to full size.
Node dialogueCard(Node layer, const char* name, const char* title) {
    Node d = layer.group(name, 600, 820).active(false).scale(0.3f);
    d.image("Panel", "ui/panel_small.svg", 600, 460).noRaycast();
    d.text("Title", title, 44, palette::white).at(0, 178).outlined();
    return d;
}

}  // namespace

UiManager& addDialogues(Object& canvasObject) {
    Node canvas(canvasObject);
    // The backdrop dims the whole scene; the manager's fill amount on it is kept but not drawn.
    Node layer = canvas.solid("Dialogues", palette::ink.withAlpha(0.5f), 720, 1280).toScreenEdges().active(false);
    UiManager& ui = canvasObject.add<UiManager>();
    canvasObject.add<ToastMessage>();
    UiManager* m = &ui;

    Node rate = dialogueCard(layer, "RateUsDialogue", "Enjoying the shop?");
    Node body = rate.text("Body", "Tell others how you like Case Studio!", 28, palette::ink).at(0, 60).size(540, 100);  // on one line
    body.txt().bold = false;
    rate.text("Stars", "\u2605\u2605\u2605\u2605\u2605", 64, palette::gold).at(0, -20).outlined();
    rate.pill("RateButton", "gold", "Rate", 240, 100, [m] { m->RateGame(); }).at(-130, -140);
    rate.pill("LaterButton", "violet", "Later", 240, 100, [m] { m->Hide_All_Dialogues(); }).at(130, -140).clicky();

    Node exit = dialogueCard(layer, "ExitDialogue", "Leaving already?");
    Node exitBody = exit.text("Body", "Your customers will miss you!", 32, palette::ink).at(0, 50).size(500, 100);
    exitBody.txt().bold = false;
    exit.pill("ExitYes", "pink", "Quit", 240, 100, [m] { m->ExitGame(); }).at(-130, -110);
    exit.pill("ExitNo", "mint", "Stay", 240, 100, [m] { m->Hide_All_Dialogues(); }).at(130, -110).clicky();

    Node leave = dialogueCard(layer, "LeaveCaseDialogue", "Leave this case?");
    Node leaveBody = leave.text("Body", "The customer's case is not finished yet.", 32, palette::ink).at(0, 50).size(500, 100);
    leaveBody.txt().bold = false;
    leave.pill("LeaveYes", "pink", "Leave", 240, 100, [m] { m->LeaveCase(); }).at(-130, -110);
    leave.pill("LeaveNo", "mint", "Stay", 240, 100, [m] { m->Hide_All_Dialogues(); }).at(130, -110).clicky();

    Node video = dialogueCard(layer, "WatchVideoDialogue", "Free coins!");
    video.image("Coins", "ui/coins_pile.svg", 220, 160).at(0, 50).noRaycast();
    char amount[16];
    // Sixteen chars are enough for the plus sign, the longest 32-bit int (11 chars with its minus)
    // and the terminator.
    std::snprintf(amount, sizeof amount, "+%d", RewardedVideoAdCaller::kFreeCoins);
    video.text("Amount", amount, 44, palette::ink).at(0, -50);
    // The free-coins offer; "WatchButton" holds it where the player sees the Watch button.
    AdsUiManager& offers = numberVideoOffers(video, "FreeCoinsOffer");
    Node watch = video.group("WatchButton", 240, 100).at(-130, -150);
    Node pill = videoOfferPill(watch, offers, 240, 100);
    // The offer component is already on the pill when videoOfferPill returns, so the flag is set
    // on that one instead of adding a second.
    pill->get<RewardedVideoAdCaller>()->isFreeCoins = true;
    pill->add<My_Popup>().time = 0.6f;
    pill.text("Label", "Watch", 34, palette::white).at(0, 5).outlined();
    video.pill("NoThanks", "violet", "Close", 240, 100, [m] { m->Hide_All_Dialogues(); }).at(130, -150).clicky();

    // Made without dialogueCard, so it has no panel or title and keeps its normal scale.
    Node win = layer.group("WinDialogue", 640, 1000).active(false);

    // The buttons above were wired before these fields are set. That works because their callbacks
    // run on a press, not while the cards are being built.
    ui.dialogues = &layer.object();
    ui.rate_us_dialogue = &rate.object();
    ui.exit_dialogue = &exit.object();
    ui.watchVideoDialogue = &video.object();
    ui.winDialogue = &win.object();
    ui.leave_case_dialogue = &leave.object();
    // While a dialogue shows, the back key is its own.
    layer->add<BackKeyCallback>().answer = [m] { return m->OnBackKey(); };
    return ui;
}

// The answer is true whatever AskLeaveCase does, so the press counts as handled here. The callback
// keeps a pointer to the manager, which must live as long as the scene's canvas can receive the
// key.
void addLeaveCaseBackKey(Object& sceneCanvas, UiManager& dialogues) {
    UiManager* m = &dialogues;
    sceneCanvas.add<BackKeyCallback>().answer = [m] {
        m->AskLeaveCase();
        return true;
    };
}

}  // namespace cs::content
