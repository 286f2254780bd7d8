#pragma once
#include <QLabel>
#include <QWidget>

namespace shell {

// Writes the provider's logo to Images/VENDORLOGO.JPG, or to the program's
// cache folder when Images/ cannot be written; returns where it went (empty
// when neither could be written). Every program's panel rewrites it at each start.
QString writeVendorLogo(const QByteArray& bytes);

// Form11: the panel behind every screen of the main window: background, title
// banner, the CCE type and version, the provider's logo and who is logged in.
class Form11 : public QWidget {
    Q_OBJECT
public:
    explicit Form11(QWidget* parent);

    // After a successful login: the class-section and the role.
    void showLogin(const QString& currentClass, const QString& userRole);
    // Where the provider's logo was written (Images/VENDORLOGO.JPG, or the
    // program's cache folder when Images/ cannot be written); empty if none.
    const QString& vendorLogoPath() const { return logoPath_; }

    QLabel *Image1, *Image2, *Image3, *Label1, *Label2, *Label3, *Label4, *Label5;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString logoPath_;
};

} // namespace shell
