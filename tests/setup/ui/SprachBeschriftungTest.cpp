// The edits of the setup dialogs are named for screen readers by their labels in the language the
// user chose, not by the German defaults the controls were created with.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/SpracheC.h"
#include "foundation/ui/Zugaenglich.h"
#include "setup/ui/HalleErstellenForm.h"
#include "setup/ui/MannschaftErstellenForm.h"
#include "setup/ui/NeuForm.h"
#include "setup/ui/SpielerErstellenForm.h"
#include "tests/fakes/TempOrdner.h"
#include "tests/fenster/FensterTest.h"

using namespace fenstertest;

// Loads a small English language file and compares the accessible name of each edit with the label
// text given there. The names lose the & of the access key but keep a colon: "Tournament &name:"
// becomes "Tournament name:".
TEST(SetupDialoge, EingabefelderHeissenWieIhreBeschriftungInDerSprache) {
  TTempOrdner ordner;
  ordner.Schreiben("Sprachen/en/Ordvane.lng",
                   "[Language]\r\nCode=en\r\nName=English\r\nFileVersion=1\r\n"
                   "[TournamentInfo]\r\nLabelName=Tournament &name:\r\nLabelPeriod=&Period:\r\n"
                   "LabelOrganizer=&Organiser:\r\n"
                   "[HallEdit]\r\nLabelName=&Hall name:\r\n"
                   "[TeamEdit]\r\nLabelName=&Team name\r\nLabelClub=&Club\r\nLabelNation=Na&tion code\r\n"
                   "[PlayerEdit]\r\nFirstName=&First name:\r\nLastName=&Last name:\r\nNumberCode=N&umber/code:\r\n"
                   "AdditionalData=Additional &data\r\n");
  // The base folder comes first, because the language is looked up below it.
  SprachBasisOrdnerSetzen(ordner.Pfad().string());
  ASSERT_TRUE(SpracheLaden("en"));

  // Einrichten sets the dialog up without showing it, and the names are read after that and before
  // Destroy. Destroy on a top-level window deletes it later from the event loop, which is why the
  // dialogs are created with new and not on the stack.
  auto namen = [](TBasisDialog* dlg, std::vector<wxWindow*> edits) {
    dlg->Einrichten();
    std::vector<std::string> n;
    for (auto* e : edits) n.push_back(ZugaenglicherName(e).utf8_string());
    dlg->Destroy();
    return n;
  };
  auto* neu = new TNeuForm(nullptr);
  EXPECT_EQ(namen(neu, {neu->LabeledEdit(1), neu->LabeledEdit(2), neu->LabeledEdit(3)}),
            (std::vector<std::string>{"Tournament name:", "Period:", "Organiser:"}));
  auto* halle = new THalleErstellenForm(nullptr);
  EXPECT_EQ(namen(halle, {halle->NameEdit()}), (std::vector<std::string>{"Hall name:"}));
  auto* team = new TMannschaftErstellenForm(nullptr);
  // The & may stand inside a word: "Na&tion code" gives "Nation code".
  EXPECT_EQ(namen(team, {team->Edit(1), team->Edit(2), team->Edit(3)}),
            (std::vector<std::string>{"Team name", "Club", "Nation code"}));
  auto* spieler = new TSpielerErstellenForm(nullptr);
  EXPECT_EQ(namen(spieler, {spieler->Edit(1), spieler->Edit(2), spieler->Edit(3), spieler->Edit(4)}),
            (std::vector<std::string>{"First name:", "Last name:", "Number/code:", "Additional data"}));
  Warten();

  // The language holds for the whole program, so German is set again for the tests that follow,
  // and the base folder no longer points into this test's temporary folder.
  SpracheLaden("de");
  SprachBasisOrdnerSetzen("");
}
