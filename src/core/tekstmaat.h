#pragma once
// Text measures the drawing code places by. Placement asks an object of this kind instead of a
// painter, so that layouts can be computed, and tested with fixed measures, without painting.
#include <QFont>
#include <QString>

class QPaintDevice;

namespace pm {

class ttekstmaat {
public:
    virtual ~ttekstmaat() = default;
    // Advance width of the text.
    virtual int breedte(const QFont& font, const QString& tekst) const = 0;
    // Height of a text line of the font (ascent plus descent).
    virtual int hoogte(const QFont& font) const = 0;
    // Space the font asks for between lines.
    virtual int leading(const QFont& font) const = 0;
    virtual int ascent(const QFont& font) const = 0;
};

// The measures of fonts on one device (a picture, a widget, a printer): point sizes depend on
// its resolution. Without a device, the screen's.
class tapparaatmaat : public ttekstmaat {
public:
    explicit tapparaatmaat(QPaintDevice* apparaat = nullptr) : apparaat_(apparaat) {}
    int breedte(const QFont& font, const QString& tekst) const override;
    int hoogte(const QFont& font) const override;
    int leading(const QFont& font) const override;
    int ascent(const QFont& font) const override;

private:
    QPaintDevice* apparaat_;
};

} // namespace pm
