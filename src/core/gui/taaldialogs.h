#pragma once
// The real dialogs behind melding and invoervraag.
#include <QDialog>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <memory>

#include "core/taal.h"

class QLineEdit;
class QMessageBox;

namespace pm {

// Builds the message dialog without showing it; the caller shows and owns it. A left or top of
// -1 or less leaves that coordinate where the window system puts it.
std::unique_ptr<QMessageBox> maakmeldingsdialoog(const QString& tekst, const QString& kop, std::uint8_t soort,
                                                 tknoppen knoppen, int helpcontext, int left, int top);

// Average character size of a font over "A".."Z" "a".."z": the dialog unit of invoervraag.
QSize gemiddeldeletterbreedte(const QFontMetrics& fm);

// The input dialog of invoervraag, laid out in dialog units; invoer() is its edit.
class tinvoerdialoog : public QDialog {
    Q_OBJECT
public:
    tinvoerdialoog(const QString& kop, const QString& vraag, const QString& waarde, QWidget* parent = nullptr);
    QLineEdit* invoer() const { return edit_; }

private:
    QLineEdit* edit_;
    QString vorige_;
};

// Installs the dialogs as the responders of melding and invoervraag.
void installeermeldingdialogen();

} // namespace pm
