/*
 * Builds the interface's popups on one canvas, all hidden, and wires their buttons. Popup() makes
 * the shared frame and hands its root to a slot, on the main panel or, for the two save popups, on
 * the save transfer; the builders then fill the window and add the components that run it. Those
 * components receive the labels, images and objects they work on as fields set here. Clicks go
 * back to the panel or to a popup's own component through Refs tested at the click. A builder has
 * to call Popup() before it reads the slot, since that call fills it.
 */
#include "content/PopupsContent.h"

#include <array>
#include <functional>
#include <string>
#include <utility>

#include "city/CityOrnamentsManager.h"
#include "content/CurrentWorldMark.h"
#include "content/NextLevelText.h"
#include "content/SoundContent.h"
#include "content/SwitchFace.h"
#include "content/UiKit.h"
#include "content/UnlockNotice.h"
#include "effects/Shake.h"
#include "ui/BackButton.h"
#include "ui/ChangeScenariosItem.h"
#include "ui/ChangeScenariosWin.h"
#include "ui/MainPanel.h"
#include "ui/NewGarbagePop.h"
#include "ui/OfflineRewardPopUp.h"
#include "ui/OrnamentalItem.h"
#include "ui/OrnamentalPopUp.h"
#include "ui/RefusedFlash.h"
#include "ui/SaveTransferPopUp.h"
#include "ui/ScaleIn.h"
#include "ui/SettingPopUp.h"
#include "ui/VideoReadyButton.h"

namespace content {

namespace {

using platform::Color;
using platform::GameObject;

// The alpha of 0.6 lets the game show through behind the window.
const Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const Color kWindow{0.95f, 0.93f, 0.88f, 1.0f};
const Color kInk{0.15f, 0.15f, 0.2f, 1.0f};
const Color kPlain{0.13f, 0.4f, 0.78f, 1.0f};
// Kept for buttons that play a video, so that these stand out from the plain blue ones.
const Color kVideo{0.85f, 0.4f, 0.05f, 1.0f};
// Besides the crosses, this red colours Quit, Import and the save transfer's message, so a change
// here reaches them too.
const Color kClose{0.78f, 0.18f, 0.18f, 1.0f};
const Color kLock{0.42f, 0.44f, 0.5f, 1.0f};
const Color kLockInk{0.78f, 0.8f, 0.85f, 1.0f};
const Color kRow{0.85f, 0.82f, 0.75f, 1.0f};
// The level a level-up reaches, large and warm on the window.
const Color kCelebrate{0.75f, 0.33f, 0.0f, 1.0f};
const Color kCoinFace{1.0f, 0.78f, 0.2f, 1.0f};
const Color kCoinInk{0.4f, 0.25f, 0.0f, 1.0f};
// The world being played, apart from the blue of the others.
const Color kHere{0.1f, 0.45f, 0.2f, 1.0f};
const Color kHereInk{0.8f, 1.0f, 0.8f, 1.0f};

// The level-up popup's claims: the plain one, and the video one whose
// multiple sends it through a rewarded video.
constexpr int kPlainMultiple = 1;
// The level-up button's caption, "Claim x3", spells this number out by hand: change both together.
constexpr int kVideoMultiple = 3;

// Ties a world to its button. The panel has a separate change method for each world, so the table
// holds a pointer to the method instead of passing the world along.
struct WorldButtonLook {
  WorldId world;
  const char* caption;
  void (MainPanel::*change)();
};

// Index order is the order from top to bottom in the list, and index 0 becomes the object World_1.
constexpr std::array<WorldButtonLook, 4> kWorldButtons{{
    {WorldId::World_1, "World 1", &MainPanel::ChangeWorld_1},
    {WorldId::World_2, "World 2", &MainPanel::ChangeWorld_2},
    {WorldId::World_3, "World 3", &MainPanel::ChangeWorld_3},
    {WorldId::World_4, "World 4", &MainPanel::ChangeWorld_4},
}};

// A button action on the main panel while it lives: the popups are no children of it.
std::function<void()> OnPanel(MainPanel& panel, std::function<void(MainPanel&)> act) {
  // std::function takes lambdas and member pointers alike, so a caller can pass
  // &MainPanel::CloseExitPopup and have it called on the panel. The Ref is tested at each click;
  // once the panel is gone a click does nothing.
  return [target = platform::Ref<MainPanel>(panel), act = std::move(act)] {
    if (target) act(*target);
  };
}

// A hidden full-screen popup with a dimmed backdrop; returns its window.
GameObject& Popup(GameObject& canvas, std::string name, glm::vec2 windowSize,
                  const std::string& title, platform::Ref<GameObject>& slot) {
  GameObject& root = Filler(canvas, std::move(name));
  Picture(root, "panel", kDim);
  GameObject& window = Element(root, "Window", {{0.5f, 0.5f}, {0.0f, 0.0f}, windowSize});
  Picture(window, "window", kWindow).shadow = kWindowShadow;
  window.AddComponent<ScaleIn>();
  // The title's box leaves 80 units at each side: 700 wide in a window of 860.
  Label(Element(window, "Title", {{0.5f, 1.0f}, {0.0f, -80.0f}, {windowSize.x - 160.0f, 100.0f}}),
        title, 60, kInk);
  // Hidden already here, so what the callers add afterwards goes into an inactive popup.
  root.SetActive(false);
  // The slot gets the root and not the window, so that showing or hiding the popup takes the
  // backdrop along.
  slot = root;
  return window;
}

// The cross for popups that can simply be left. Each popup here has exactly one BackButton: on
// this cross or, where there is none, on the button that closes it, such as Stay, OK or Cancel. A
// new popup without a cross has to add its own.
platform::Button& CloseButton(GameObject& window, std::function<void()> close) {
  platform::Button& button =
      CaptionedButton(window, "Close", {{1.0f, 1.0f}, {-70.0f, -70.0f}, {90.0f, 90.0f}}, kClose, "",
                      std::move(close), icons::kClose);
  button.gameObject().AddComponent<BackButton>();
  return button;
}

// The common form of the level-up and offline claims by video. The place, caption and action vary;
// the object's name, colour, icon and VideoReadyButton are the same for both.
platform::Button& VideoButton(GameObject& window, const Place& place, std::string caption,
                              std::function<void()> play) {
  platform::Button& button = CaptionedButton(window, "VideoButton", place, kVideo,
                                             std::move(caption), std::move(play), icons::kPlay);
  button.gameObject().AddComponent<VideoReadyButton>();
  return button;
}

// The popup offers two claims and a cross. The plain claim and the video claim call the same panel
// method with different multiples, and the cross calls the closing method alone, without asking
// for a claim.
void BuildLevelUp(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "UpgradePopup", {860.0f, 900.0f}, "Level up!", panel.UpgradePopup);
  GameObject& level = Element(window, "NewLevel", {{0.5f, 0.5f}, {0.0f, 200.0f}, {700.0f, 180.0f}});
  // A starting text only: NextLevelText replaces it when the popup is shown. It looks for the
  // label on its own object, so both have to sit on this one.
  Label(level, "LV.2!", 140, kCelebrate);
  level.AddComponent<NextLevelText>();
  // The reward, on a coin.
  GameObject& reward = Element(window, "Reward", {{0.5f, 0.5f}, {0.0f, 20.0f}, {700.0f, 140.0f}});
  Picture(reward, "panel", kRow);
  GameObject& coin = Element(reward, "Coin", {{0.0f, 0.5f}, {80.0f, 0.0f}, {100.0f, 100.0f}});
  Picture(coin, "coin", kCoinFace);
  Icon(Filler(coin, "Symbol"), icons::kUsd, 56, kCoinInk);
  // A child of the window, laid over the reward's panel. The coin ends 220 left of the middle and
  // this box begins 210 left of it, so a long amount stays clear of the coin.
  panel.LvBaseCoins =
      Label(Element(window, "LvBaseCoins", {{0.5f, 0.5f}, {60.0f, 20.0f}, {540.0f, 120.0f}}), "+0",
            80, kInk);
  CaptionedButton(window, "ClaimButton", {{0.5f, 0.0f}, {-200.0f, 160.0f}, {340.0f, 140.0f}},
                  kPlain, "Claim",
                  SoundedLevelUp(OnPanel(panel,
                                         [](MainPanel& target) {
                                           // Claims first and then closes, both within one click.
                                           // The video claim below closes nothing itself.
                                           target.LvUpClicks(kPlainMultiple);
                                           target.CloseUpgradePopup();
                                         })),
                  icons::kCheck);
  VideoButton(window, {{0.5f, 0.0f}, {200.0f, 160.0f}, {340.0f, 140.0f}}, "Claim x3",
              OnPanel(panel, [](MainPanel& target) { target.LvUpClicks(kVideoMultiple); }));
  CloseButton(window, OnPanel(panel, &MainPanel::CloseUpgradePopup));
}

// One decoration's row, with `y` measured from the window's middle. The OrnamentalItem on the row
// is given its kind, level label, price label and button here, and the buy button calls back into
// it.
void BuildDecorationRow(GameObject& window, const char* name, Ornamental kind, float y) {
  GameObject& row = Element(window, name, {{0.5f, 0.5f}, {0.0f, y}, {760.0f, 200.0f}});
  Picture(row, "panel", kRow);
  auto& item = row.AddComponent<OrnamentalItem>();
  item.OrnamentalType = kind;
  item.NoColor = "Grey";
  // Only bus is told apart; another kind would get the streetlamp's icon and words, here and in
  // the notice.
  const bool bus = kind == Ornamental::bus;
  Icon(Element(row, "Icon", {{0.0f, 0.5f}, {70.0f, 0.0f}, {100.0f, 100.0f}}),
       bus ? icons::kBus : icons::kLightbulb, 64, kInk);
  Label(Element(row, "Name", {{0.0f, 0.5f}, {265.0f, 40.0f}, {290.0f, 70.0f}}),
        bus ? "Bus stop" : "Streetlamp", 40, kInk);
  item.Lv = Label(Element(row, "Lv", {{0.0f, 0.5f}, {265.0f, -40.0f}, {290.0f, 60.0f}}), "Lv.1", 36,
                  kInk);
  // The price stands above the button it buys with, apart from it.
  GameObject& price = Element(row, "Price", {{1.0f, 0.5f}, {-150.0f, 62.0f}, {260.0f, 56.0f}});
  // The zero is a starting text, as is the level label's "Lv.1"; the item holds both labels.
  item.LvPrice = Label(price, "0", 40, kInk);
  price.AddComponent<Shake>().duration = 0.4f;
  price.AddComponent<RefusedFlash>();
  // The button reaches 25 above the row's middle and the price begins at 34, which leaves 9 units
  // between them.
  platform::Button& buy =
      CaptionedButton(row, "Buy", {{1.0f, 0.5f}, {-150.0f, -30.0f}, {260.0f, 110.0f}}, kPlain,
                      "Upgrade", SoundedPurchase([target = platform::Ref<OrnamentalItem>(item)] {
                        if (target) target->OnClick();
                      }),
                      icons::kArrowUp);
  item.LvButton = buy;
  // Over the name and level for a moment after a purchase: the level bought.
  GameObject& notice = Element(row, "Unlocked", {{0.0f, 0.5f}, {265.0f, 0.0f}, {300.0f, 170.0f}});
  Picture(notice, "panel", kHere);
  // Sits on the row and not on the notice, which starts hidden, so that hiding the notice leaves
  // this component's own object active.
  auto& unlock = row.AddComponent<UnlockNotice>();
  unlock.text = Label(Filler(notice, "Words"), "", 40);
  unlock.notice = notice;
  // The manager is looked up at each call instead of being kept, so the level comes from whichever
  // one is current then.
  unlock.level = [kind] { return CityOrnamentsManager::Current().GetCurrentItemsLv(kind); };
  // `bus` is captured by value, since this runs long after the builder has returned. A bus stop
  // bought to level 3 reads "Bus stop Lv.3!".
  unlock.words = [bus](int level) {
    return std::string(bus ? "Bus stop" : "Streetlamp") + " Lv." + std::to_string(level) + "!";
  };
  notice.SetActive(false);
}

void BuildDecorations(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "VenueStandsPopUp", {900.0f, 1000.0f}, "Decorations", panel.venueStandsPopUp);
  // Has to follow Popup(), which fills the slot used here. The component goes on the root, while
  // its two bonus labels stand in the window.
  auto& popup = panel.venueStandsPopUp->AddComponent<OrnamentalPopUp>();
  popup.BusText = Label(
      Element(window, "BusBonus", {{0.5f, 1.0f}, {0.0f, -190.0f}, {760.0f, 60.0f}}), "", 36, kInk);
  popup.TaxiText = Label(
      Element(window, "LampBonus", {{0.5f, 1.0f}, {0.0f, -250.0f}, {760.0f, 60.0f}}), "", 36, kInk);
  // Rows 200 high stand 240 apart, so 40 stays free between them. A third row at -480 would run
  // past the window's bottom edge, which is at -500.
  BuildDecorationRow(window, "Bus", Ornamental::bus, 0.0f);
  BuildDecorationRow(window, "Streetlamp", Ornamental::streetlamp, -240.0f);
  CloseButton(window, OnPanel(panel, &MainPanel::CloseVenueStandsPopUp));
}

// Covers the button of the world being played: its name, and that the player is there.
void BuildHereMark(platform::Button& button, const WorldButtonLook& look) {
  GameObject& here = Filler(button.gameObject(), "Here");
  Picture(here, "button", kHere);
  Icon(Element(here, "Marker", {{0.0f, 0.5f}, {80.0f, 0.0f}, {90.0f, 120.0f}}), icons::kMapMarker,
       64);
  Label(Element(here, "Name", {{0.5f, 0.5f}, {40.0f, 30.0f}, {420.0f, 80.0f}}), look.caption, 56);
  Label(Element(here, "YouAreHere", {{0.5f, 0.5f}, {40.0f, -45.0f}, {420.0f, 50.0f}}),
        "you are here", 36, kHereInk);
  // The component goes on the button and is handed the cover, so that hiding the cover doesn't
  // take the component with it.
  auto& mark = button.gameObject().AddComponent<CurrentWorldMark>();
  mark.world = look.world;
  mark.mark = here;
}

// The world buttons are the only children of the switcher: their order is the worlds' order.
void BuildWorldButtons(GameObject& window, MainPanel& panel) {
  GameObject& list = Element(window, "Worlds", {{0.5f, 0.5f}, {0.0f, -60.0f}, {760.0f, 840.0f}});
  for (std::size_t i = 0; i < kWorldButtons.size(); ++i) {
    const WorldButtonLook& look = kWorldButtons[i];
    // Gives 315, 105, -105 and -315, centred on the list. Buttons of 180 leave gaps of 30 and fill
    // 810 of the list's 840; a fifth would not fit.
    const float y = 315.0f - 210.0f * static_cast<float>(i);
    platform::Button& button =
        CaptionedButton(list, std::string("World_") + std::to_string(i + 1),
                        {{0.5f, 0.5f}, {0.0f, y}, {700.0f, 180.0f}}, kPlain, look.caption,
                        OnPanel(panel,
                                [change = look.change](MainPanel& target) {
                                  (target.*change)();
                                  // Asks for the change first and closes the list after it, in the
                                  // same click.
                                  target.CloseChangeScenariosPopup();
                                }),
                        icons::kGlobe);
    // Knows its world through scenesType, and gets the lock cover and the level label below to
    // work on.
    auto& item = button.gameObject().AddComponent<ChangeScenariosItem>();
    item.scenesType = look.world;
    // Covers the whole button: the world's name, a padlock and the level that opens it, apart.
    GameObject& lock = Filler(button.gameObject(), "Lock");
    Picture(lock, "lock", kLock);
    Icon(Element(lock, "Padlock", {{0.0f, 0.5f}, {80.0f, 0.0f}, {90.0f, 120.0f}}), icons::kLock, 56,
         kLockInk);
    Label(Element(lock, "Name", {{0.0f, 0.5f}, {280.0f, 0.0f}, {280.0f, 100.0f}}), look.caption, 52,
          kLockInk);
    // These words span 20 to 70 above the middle and the level below them -60 to 20, so the two
    // lines meet without overlapping.
    Label(Element(lock, "Opens", {{1.0f, 0.5f}, {-130.0f, 45.0f}, {220.0f, 50.0f}}), "opens at",
          36);
    item.LockTextLv =
        Label(Element(lock, "LockLv", {{1.0f, 0.5f}, {-130.0f, -20.0f}, {220.0f, 80.0f}}), "", 52);
    // A list, here with the cover as its single entry: the padlock and words are its children and
    // show or hide with it.
    item.LockObj = {lock};
    BuildHereMark(button, look);
  }
  // Added after the loop, when the list already holds its four buttons. The lock and here covers
  // are children of the buttons, so they don't count among the list's own children.
  list.AddComponent<ChangeScenariosWin>();
}

void BuildWorlds(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "ChangeScenariosPopup", {860.0f, 1200.0f}, "Worlds", panel.WorldsPopup);
  BuildWorldButtons(window, panel);
  CloseButton(window, OnPanel(panel, &MainPanel::CloseChangeScenariosPopup));
}

// A button action on the save transfer while it lives.
std::function<void()> OnTransfer(SaveTransferPopUp& transfer, void (SaveTransferPopUp::*act)()) {
  // Guarded like OnPanel, but it takes a plain member pointer, as each of the transfer's buttons
  // calls a single method.
  return [target = platform::Ref<SaveTransferPopUp>(transfer), act] {
    if (target) ((*target).*act)();
  };
}

// The save code made for export, to copy or download.
void BuildSaveCode(GameObject& canvas, SaveTransferPopUp& transfer) {
  // Popup() fills this local Ref only; the assignment after it is what gives the transfer its
  // popup.
  platform::Ref<GameObject> slot;
  GameObject& window = Popup(canvas, "SaveCodePopup", {860.0f, 900.0f}, "Your save code", slot);
  transfer.codePopup = slot;
  Label(Element(window, "Hint", {{0.5f, 1.0f}, {0.0f, -210.0f}, {740.0f, 120.0f}}),
        "Copy it, then choose Import save on the other device.", 36, kInk);
  // Empty until the transfer, which keeps the label, writes a code into it.
  transfer.codeText =
      Label(Element(window, "Code", {{0.5f, 0.5f}, {0.0f, 80.0f}, {740.0f, 200.0f}}), "", 30, kInk);
  CaptionedButton(window, "Copy", {{0.5f, 0.0f}, {0.0f, 320.0f}, {400.0f, 140.0f}}, kPlain, "Copy",
                  OnTransfer(transfer, &SaveTransferPopUp::CopyOnClick), icons::kCopy);
  // The transfer is handed this button's whole object, whereas Copy gets only a click action.
  transfer.downloadButton =
      CaptionedButton(window, "Download", {{0.5f, 0.0f}, {0.0f, 150.0f}, {400.0f, 140.0f}}, kPlain,
                      "Download", OnTransfer(transfer, &SaveTransferPopUp::DownloadOnClick),
                      icons::kDownload)
          .gameObject();
  CloseButton(window, OnTransfer(transfer, &SaveTransferPopUp::CloseCodeOnClick));
}

// What a pasted code holds, before it replaces the save.
void BuildImportConfirm(GameObject& canvas, SaveTransferPopUp& transfer) {
  platform::Ref<GameObject> slot;
  GameObject& window =
      Popup(canvas, "ImportSavePopup", {860.0f, 1100.0f}, "Import this save?", slot);
  transfer.confirmPopup = slot;
  // High enough for several lines: the box takes 480 of the window's 1100.
  transfer.summaryText = Label(
      Element(window, "Summary", {{0.5f, 0.5f}, {0.0f, 110.0f}, {740.0f, 480.0f}}), "", 40, kInk);
  Label(Element(window, "Kept", {{0.5f, 0.0f}, {0.0f, 330.0f}, {740.0f, 110.0f}}),
        "It replaces this game's save, which Undo import puts back.", 34, kInk);
  // Import wears the red and Cancel the plain blue, since importing replaces the save.
  CaptionedButton(window, "Import", {{0.5f, 0.0f}, {-200.0f, 160.0f}, {340.0f, 140.0f}}, kClose,
                  "Import", OnTransfer(transfer, &SaveTransferPopUp::ConfirmOnClick),
                  icons::kCheck);
  platform::Button& cancel = CaptionedButton(
      window, "Cancel", {{0.5f, 0.0f}, {200.0f, 160.0f}, {340.0f, 140.0f}}, kPlain, "Cancel",
      OnTransfer(transfer, &SaveTransferPopUp::CancelOnClick), icons::kClose);
  // Going back counts as Cancel, so it can't import by accident.
  cancel.gameObject().AddComponent<BackButton>();
}

// Moving the save: export and import by code, by file where the platform
// keeps files, and the undo of the last import.
void BuildSaveTransfer(GameObject& canvas, GameObject& window, SaveTransferPopUp& transfer) {
  // The captures by reference are used only while this function runs. The click actions come from
  // OnTransfer, which holds its own Ref, so they don't depend on these locals later.
  const auto button = [&](const char* name, glm::vec2 at, const char* caption,
                          void (SaveTransferPopUp::*act)(), const char* icon) -> GameObject& {
    return CaptionedButton(window, name, {{0.5f, 0.5f}, at, {340.0f, 140.0f}}, kPlain, caption,
                           OnTransfer(transfer, act), icon)
        .gameObject();
  };
  // Two by two: centres at -190 and 190 with buttons 340 wide leave 40 between the columns, and
  // rows 160 apart with buttons 140 high leave 20.
  button("ExportSave", {-190.0f, -20.0f}, "Export save", &SaveTransferPopUp::ExportOnClick,
         icons::kUpload);
  button("ImportSave", {190.0f, -20.0f}, "Import save", &SaveTransferPopUp::ImportOnClick,
         icons::kPaste);
  // Undo and file are the two whose objects the transfer keeps; Export and Import need only their
  // clicks.
  transfer.undoButton = button("UndoImport", {-190.0f, -180.0f}, "Undo import",
                               &SaveTransferPopUp::UndoOnClick, icons::kUndo);
  transfer.fileButton = button("ImportFile", {190.0f, -180.0f}, "From a file",
                               &SaveTransferPopUp::PickFileOnClick, icons::kFile);
  // The box spans 50 to 250 above the window's bottom, and the lower row of buttons ends exactly
  // at 250 (500 - 180 - 70). A taller message or a lower row would overlap.
  transfer.message = Label(
      Element(window, "Message", {{0.5f, 0.0f}, {0.0f, 150.0f}, {740.0f, 200.0f}}), "", 32, kClose);
  // Both go on the canvas and not in this window, because each is a full-screen popup with its own
  // backdrop and doesn't depend on Settings staying open.
  BuildSaveCode(canvas, transfer);
  BuildImportConfirm(canvas, transfer);
}

// Two components share the popup's root: SettingPopUp for the sound and vibration switches and
// SaveTransferPopUp for moving the save. The buttons reach each through a Ref of its own, and the
// panel is needed only for closing.
void BuildSettings(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "SettingPopup", {840.0f, 1000.0f}, "Settings", panel.SettingPopup);
  auto& settings = panel.SettingPopup->AddComponent<SettingPopUp>();
  settings.NoColor = "Grey";
  platform::Ref<SettingPopUp> target(settings);
  platform::Button& audio = CaptionedButton(
      window, "Audio", {{0.5f, 0.5f}, {-190.0f, 210.0f}, {340.0f, 160.0f}}, kPlain, "Sound ON",
      [target] {
        if (target) target->AudioOnClick();
      },
      icons::kVolume);
  // Settings gets the button's image, while SwitchFace on the same object gets the name and the
  // two icons.
  settings.audio = audio.gameObject().GetComponent<platform::Image>();
  auto& sound = audio.gameObject().AddComponent<SwitchFace>();
  sound.name = "Sound";
  sound.onIcon = icons::kVolume;
  sound.offIcon = icons::kVolumeOff;
  platform::Button& vibration = CaptionedButton(
      window, "Vibration", {{0.5f, 0.5f}, {190.0f, 210.0f}, {340.0f, 160.0f}}, kPlain,
      "Vibration ON",
      [target] {
        if (target) target->VibrationOnClick();
      },
      icons::kMobile);
  settings.vibration = vibration.gameObject().GetComponent<platform::Image>();
  auto& buzz = vibration.gameObject().AddComponent<SwitchFace>();
  buzz.name = "Vibration";
  buzz.onIcon = icons::kMobile;
  // The same icon for both states, so it is not the icon that tells on from off.
  buzz.offIcon = icons::kMobile;
  BuildSaveTransfer(canvas, window, panel.SettingPopup->AddComponent<SaveTransferPopUp>());
  CloseButton(window, OnPanel(panel, &MainPanel::CloseSettingPopup));
}

// Has no cross: Quit and Stay are the two ways out.
void BuildExit(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "ExitPopup", {800.0f, 600.0f}, "Leave the game?", panel.ExitPopup);
  CaptionedButton(window, "Quit", {{0.5f, 0.0f}, {-180.0f, 140.0f}, {280.0f, 130.0f}}, kClose,
                  "Quit", OnPanel(panel, &MainPanel::QuitGame), icons::kSignOut);
  platform::Button& stay =
      CaptionedButton(window, "Stay", {{0.5f, 0.0f}, {180.0f, 140.0f}, {280.0f, 130.0f}}, kPlain,
                      "Stay", OnPanel(panel, &MainPanel::CloseExitPopup), icons::kCheck);
  // Going back from the question means staying, not quitting.
  stay.gameObject().AddComponent<BackButton>();
}

void BuildNewGarbage(GameObject& canvas, MainPanel& panel) {
  GameObject& window =
      Popup(canvas, "NewGarbagePopup", {800.0f, 700.0f}, "New garbage!", panel.NewGarbagePopup);
  // Goes on the root that Popup() has just put in the panel's slot.
  panel.NewGarbagePopup->AddComponent<NewGarbagePop>();
  Picture(Element(window, "Picture", {{0.5f, 0.5f}, {0.0f, 20.0f}, {260.0f, 260.0f}}), "garbage",
          platform::colors::white);
  platform::Button& ok =
      CaptionedButton(window, "Ok", {{0.5f, 0.0f}, {0.0f, 120.0f}, {300.0f, 130.0f}}, kPlain, "OK",
                      OnPanel(panel, &MainPanel::CloseNewGarbagePopup), icons::kCheck);
  ok.gameObject().AddComponent<BackButton>();
}

// Both buttons act on the popup's own component and not on the panel. There is no cross, so
// leaving goes through one of the two claims.
void BuildOfflineReward(GameObject& canvas, MainPanel& panel) {
  GameObject& window = Popup(canvas, "OfflineRewaedPopup", {860.0f, 900.0f}, "Welcome back!",
                             panel.OfflineRewardWindow);
  auto& popup = panel.OfflineRewardWindow->AddComponent<OfflineRewardPopUp>();
  popup.PlainAmountText =
      Label(Element(window, "BasePirce", {{0.5f, 0.5f}, {0.0f, 100.0f}, {700.0f, 120.0f}}), "+0",
            80, kInk);
  platform::Ref<OfflineRewardPopUp> target(popup);
  platform::Button& claim = CaptionedButton(
      window, "ClaimButton", {{0.5f, 0.0f}, {-200.0f, 160.0f}, {340.0f, 140.0f}}, kPlain, "Claim",
      [target] {
        if (target) target->ClosePopUp();
      },
      icons::kCheck);
  // Going back presses Claim, so it ends in ClosePopUp just as a tap does.
  claim.gameObject().AddComponent<BackButton>();
  VideoButton(window, {{0.5f, 0.0f}, {200.0f, 160.0f}, {340.0f, 140.0f}}, "Claim x3", [target] {
    if (target) target->OnPlayAd();
  });
}

}  // namespace

// Needs the finished panel, whose slots are filled here. The calls set the order of the roots on
// the canvas; the two save popups land right after Settings, whose buttons lead to them.
void BuildPopups(GameObject& canvas, MainPanel& panel) {
  BuildLevelUp(canvas, panel);
  BuildDecorations(canvas, panel);
  BuildWorlds(canvas, panel);
  BuildSettings(canvas, panel);
  BuildExit(canvas, panel);
  BuildNewGarbage(canvas, panel);
  BuildOfflineReward(canvas, panel);
}

}  // namespace content
