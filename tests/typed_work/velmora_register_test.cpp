// Velmora's student register is Vodeve's, on the pre-primary database: text
// typed into an open add or edit panel is asked about when the window closes
// (and when Edit is pressed again over the edit panel's), and nothing is
// stored by closing.
#include "register_rows.h"
#include "screens.h"
#include "students/student_records.h"
#include "students/student_register.h"
#include "typed_input.h"
#include "velmora_shell/velmora_main_window.h"
#include "velmora_support.h"

namespace {

using typed_input::Screen;

const Screen kPanels[] = {typed_input::kRegisterAddPanel, typed_input::kRegisterEditPanel};

class VelmoraRegister : public velmora_testing::VelmoraTest, public ::testing::WithParamInterface<Screen> {};

TEST_P(VelmoraRegister, EachInputTypedIntoAnOpenPanelIsAskedAboutWhenTheWindowCloses)
{
    students::addStudent(zw(), students::Program::PrePrimary, {"Tara", "LKG-A", "P1", 1});
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();
    typed_input::checkEveryInput(w->screens(), GetParam(), {&zw(), &mainDb()}, *messages);
}

INSTANTIATE_TEST_SUITE_P(Velmora, VelmoraRegister, ::testing::ValuesIn(kPanels),
                         [](const ::testing::TestParamInfo<Screen>& p) { return typed_input::rowName(p.param); });

// Edit pressed again over text typed into the open edit panel asks before
// it puts the stored values back, as in Vodeve.
using VelmoraRegisterEdit = velmora_testing::VelmoraTest;

TEST_F(VelmoraRegisterEdit, EditPressedAgainOverTypedTextAsksBeforePuttingTheStoredValuesBack)
{
    students::addStudent(zw(), students::Program::PrePrimary, {"Tara", "LKG-A", "P1", 1});
    std::unique_ptr<velmora::MDIMain> w = startVelmora();
    ASSERT_TRUE(w);
    w->show();
    auto* f = static_cast<students::Form12*>(w->screens().open("Form12"));
    ASSERT_NE(f, nullptr);
    f->Command2->click();
    ASSERT_EQ(f->Text7->text(), "Tara");
    typed_input::checkEditPressedAgain(f, zw(), *messages);
}

} // namespace
