/*
 * Builds the settings card, hidden at first, in the dialogue manager's layer and returns it. Each
 * switchRow call makes a tappable row and hands back pointers to its track, knob and state text,
 * which the SettingsPanel on the card keeps. A tap on a row runs the panel's toggle, while the
 * close and privacy buttons call the manager. The card is also entered in the manager's
 * moreDialogues.
 */
#include "content/shop/SettingsDialogue.h"

#include <string>

#include "content/common/Palette.h"
#include "content/common/Ui.h"
#include "game/shell/UiManager.h"
#include "game/shell/Version.h"
#include "game/shop/SettingsPanel.h"

namespace cs::content {

namespace {

constexpr float kKnobTravel = 40;

// One row: the badge, the name and the switch; the whole row flips it.
SettingsPanel::Switch switchRow(Node card, const char* name, const char* label, const char* badge, float y,
                                std::function<void()> flip) {
    // The row itself is not drawn: it is the switch's tap area.
    Node row = card.button(std::string(name) + "Row", Sprite{}, 500, 116, std::move(flip)).at(0, y);
    row.img().color = {1, 1, 1, 0};
    row.image("Badge", badge, 88, 88).at(-180, 4).noRaycast();
    Node text = row.text("Name", label, 38, palette::ink).at(-40, 4).size(170, 56);
    text.txt().align = TextAlign::Left;
    // A row is built in its on look: the on track, the text at -30 and the knob at +40, so the two
    // sit on opposite halves.
    Node track = row.image("Switch", "ui/switch_on.svg", 168, 88).at(140, 4).noRaycast();
    Node state = track.text("State", "On", 28, palette::ink).at(-30, 4).size(70, 40);
    Node knob = track.image("Knob", "ui/switch_knob.svg", 72, 72).at(kKnobTravel, 4).noRaycast();
    return {&track.img(), &knob.object(), &state.txt()};
}

}  // namespace

Object& addSettingsDialogue(UiManager& dialogues) {
    UiManager* m = &dialogues;
    Node card = Node(*dialogues.dialogues).group("SettingsDialogue", 600, 640).active(false).scale(0.3f);
    card.image("Panel", "ui/panel_medium.svg", 600, 640).noRaycast();
    card.text("Title", "Settings", 46, palette::white).at(0, 262).outlined();
    card.button("CloseSettings", "ui/badge_close.svg", 90, 90, [m] { m->Hide_All_Dialogues(); }).at(255, 275).clicky();

    SettingsPanel& panel = card->add<SettingsPanel>();
    // The row callbacks capture this pointer, so the panel has to exist before the rows are made.
    SettingsPanel* p = &panel;
    panel.onTrack = "ui/switch_on.svg";
    panel.offTrack = "ui/switch_off.svg";
    panel.knobTravel = kKnobTravel;
    panel.soundSwitch = switchRow(card, "Sound", "Sound", "ui/badge_sound.svg", 100, [p] { p->ToggleSound(); });
    panel.musicSwitch = switchRow(card, "Music", "Music", "ui/badge_music.svg", -30, [p] { p->ToggleMusic(); });

    card.pill("PrivacyPolicyButton", "violet", "Privacy policy", 340, 96, [m] { m->ClickPrivacyPolicy(); }).at(0, -150);
    card.text("Version", std::string("Version ") + gameVersion(), 28, palette::ink).at(0, -240).size(400, 40);

    dialogues.moreDialogues.emplace_back(&card.object());
    return card.object();
}

}  // namespace cs::content
