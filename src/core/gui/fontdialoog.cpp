/*
 * Answers a window's request for a font or a colour either from an installed responder or from
 * Qt's own dialog. Each responder lives in a function-local static, made at first use, and an
 * empty one selects the Qt dialog. The caller's font or colour is written only after a positive
 * answer.
 */
#include "core/gui/fontdialoog.h"

#include <QColorDialog>
#include <QFontDialog>

namespace pm {

namespace {
tfontresponder& responder()
{
    static tfontresponder r;
    return r;
}
tkleurresponder& kleurresponder()
{
    static tkleurresponder r;
    return r;
}
} // namespace

tfontresponder zetfontresponder(tfontresponder r)
{
    std::swap(responder(), r);
    return r;
}

bool fontdialoog(QFont& font, QWidget* ouder)
{
    if (responder()) {
        // The responder works on a copy, so one that changes it and then returns false leaves the
        // caller's font alone.
        QFont gekozen = font;
        if (!responder()(gekozen))
            return false;
        font = gekozen;
        return true;
    }
    bool ok = false;
    const QFont gekozen = QFontDialog::getFont(&ok, font, ouder, QString(), QFontDialog::DontUseNativeDialog);
    if (ok)
        font = gekozen;
    return ok;
}

tkleurresponder zetkleurresponder(tkleurresponder r)
{
    std::swap(kleurresponder(), r);
    return r;
}

bool kleurdialoog(QColor& kleur, QWidget* ouder)
{
    QColor gekozen = kleur;
    if (kleurresponder()) {
        if (!kleurresponder()(gekozen))
            return false;
    } else {
        gekozen = QColorDialog::getColor(kleur, ouder, QString(), QColorDialog::DontUseNativeDialog);
    }
    // The dialog gives an invalid colour for Cancel.
    if (!gekozen.isValid())
        return false;
    kleur = gekozen;
    return true;
}

} // namespace pm
