#pragma once
#include "db/data_control.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace ui {
class LockableCombo;
}

namespace shell {

// Form1 "Login - Administrator".
class Form1 : public QWidget {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QLabel* Image1;   // decorative picture
    db::DataControl* AdoSoftInfo;

private:
    void login();
};

// Form2 "Login - Class Teacher".
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QComboBox* Combo1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QLabel* Image1;   // decorative picture
    db::DataControl* AdoClassDetails;

private:
    void login();
};

// Form3 "Change Password - Admin".
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(QWidget* parent = nullptr);
    QLabel *Label1, *Label2;
    QLineEdit *Text1, *Text2;
    QPushButton* Command1;
    QLabel* Image1;   // decorative picture
    db::DataControl* Adodc1;

private:
    void change();
};

// Form6 "Change password - Class Teacher".
class Form6 : public QWidget {
    Q_OBJECT
public:
    explicit Form6(QWidget* parent = nullptr);
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    ui::LockableCombo* Combo1;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command1, *Command2;
    QLabel* Image1;   // decorative picture
    db::DataControl* Adodc1;

private:
    void confirm();
    void save();
    // Save's routine: its checks, the access check and the write; true when
    // stored. Pressed, it tells of success and closes the screen; run by a
    // close, it stores without a word.
    bool store(bool pressed);
    // Whether the name shown differs from the confirmed slot's stored one.
    bool namePending() const;
    void showSecondPart(bool on);
    int confirmedRow_ = -1;
};

// Looks for the first slot (in ClassID order) whose name equals `typed`
// without regard to letter case; an empty text matches no slot. Returns the
// row index in `classDetails`, or -1.
int findClassSlot(const db::DataControl& classDetails, const QString& typed);

} // namespace shell
