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
    // The game's further dialogues (leaving a case, the settings), listed after the four above.
    Ref<Object> leave_case_dialogue;
    std::vector<Ref<Object>> moreDialogues;

    void onStart() override;

    void OpenDialogue(Object* targetDialogue);
    void Hide_All_Dialogues();
    void OpenRateUsPopUp();
    void UpdateUnlockBar();  // showUnlockBarStep, then storeUnlockBar
    // The bar's next quarter (empty again after the fourth): animated now, returned so that a
    // reward can store it together with its coins.
    float showUnlockBarStep();
    static void storeUnlockBar(Engine& engine, float value);

    void Click_Home_Btn();
    void Click_Back_Btn();
    void ClickPrivacyPolicy();
    void ClickMoreGames();
    void RateGame();
    void ExitGame();

    // Leaving a case half done asks first; leaving goes home as the home button does.
    void AskLeaveCase();
    void LeaveCase();
    // The back key while a dialogue shows: closes it, except the reward dialogue of a finished
    // case, which waits for one of its own buttons. False when no dialogue shows.
    bool OnBackKey();

private:
    void closeDialogues();  // once the closing pop has played

    std::vector<Ref<Object>> allDialogues;
    Ref<Object> activeDialogue;
    bool closingByBackKey_ = false;
};

}  // namespace cs
