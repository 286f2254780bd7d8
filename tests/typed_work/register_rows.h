#pragma once
#include "students/student_register.h"
#include "typed_input.h"
#include "ui/widgets.h"

#include <gtest/gtest.h>

// The student register's two panels as typed-work rows, the same in Vodeve
// and Velmora: text typed into an open panel is asked about on closing, and
// the filter panel's boxes only find.
namespace typed_input {

inline const QStringList kRegisterFindBoxes = {"Text6", "Combo2", "Text5", "Text4"};

inline const Screen kRegisterAddPanel{
    "Form12", "Add panel", [](QWidget* w) { static_cast<students::Form12*>(w)->Command1->click(); },
    kRegisterFindBoxes, Closing::Asks};

inline const Screen kRegisterEditPanel{"Form12", "Edit panel",
                                       [](QWidget* w) {
                                           auto* f = static_cast<students::Form12*>(w);
                                           f->Command2->click();
                                           f->Command13->click();
                                       },
                                       kRegisterFindBoxes, Closing::Asks};

// Edit pressed again while the open edit panel holds typed text: the found
// student's values come back only after "Discard the changes and go on?"
// (default No); No keeps what was typed, Yes shows the stored values again.
// With nothing typed it asks nothing. `f` shows a found student; nothing is
// stored in `database` either way.
inline void checkEditPressedAgain(students::Form12* f, const db::Database& database, ui::MessageRecorder& messages)
{
    const Snapshot before = snapshot(database);
    const QList<QWidget*> inputs = {f->Text12, f->Combo4, f->Text8};
    const auto shownNow = [&] {
        QStringList out;
        for (QWidget* input : inputs) out << shown(input);
        return out;
    };
    f->Command13->click();
    const QStringList stored = shownNow();
    messages.clear();
    messages.clearAnswers();
    f->Command13->click();
    EXPECT_EQ(messages.texts(), QStringList()) << "nothing typed";
    EXPECT_EQ(shownNow(), stored);
    const QStringList question{"Discard the changes and go on?"};
    for (QWidget* input : inputs) {
        SCOPED_TRACE(describe(input).toStdString());
        const QString typed = typeInto(input);
        messages.clear();
        messages.answerNext(ui::Answer::No);
        f->Command13->click();
        EXPECT_EQ(messages.texts(), question);
        if (!messages.messages().empty()) {
            EXPECT_EQ(messages.last().buttons, ui::Buttons::YesNo);
            EXPECT_EQ(messages.last().defaultAnswer, ui::Answer::No);
        }
        EXPECT_EQ(shown(input), typed) << "No kept the panel but not what was typed";
        EXPECT_TRUE(f->Command14->isEnabled());
        messages.clear();
        messages.answerNext(ui::Answer::Yes);
        f->Command13->click();
        EXPECT_EQ(messages.texts(), question);
        EXPECT_EQ(shownNow(), stored);
    }
    messages.clearAnswers();
    EXPECT_EQ(changes(before, snapshot(database)), QStringList());
}

} // namespace typed_input
