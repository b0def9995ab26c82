/*
 * Takes drawing calls from a QPainter and turns them into two lists a test can read back, one for
 * texts and one for shapes. QPainter asks the device for its engine, hands it pen and brush
 * changes through updateState, and then calls the draw functions, which store positions with the
 * pen and brush last seen. Both lists take their numbers from one counter, so the order between a
 * text and a shape can be checked too. Nothing clears the lists: a second painter on the same
 * device adds to them.
 */
#pragma once
// A paint device that records what a drawing does, for tests that check where texts and shapes
// go without comparing pictures.
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QString>
#include <QTextItem>
#include <vector>

namespace pm::test {

// A paint device that keeps the texts, lines, rectangles and ellipses drawn on it, with the pen
// colour each was drawn in.
class Opname : public QPaintDevice {
public:
    struct Tekst {
        QString tekst;
        QPointF basis;
        QFont font;
        int volg = 0; // place among everything drawn
    };
    struct Vorm {
        enum Soort { lijn, rechthoek, ellips } soort;
        QRectF vak; // a line from topLeft to bottomRight
        // Invalid when drawn with Qt::NoPen.
        QColor pen;
        QColor vulling; // invalid without a brush
        int volg = 0;
    };

    Opname(int breedte, int hoogte) : engine_(this), breedte_(breedte), hoogte_(hoogte) {}
    // paintEngine is const in QPaintDevice yet must return a pointer that can be changed, hence
    // the cast.
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&engine_); }

    std::vector<Tekst> teksten;
    std::vector<Vorm> vormen;

    // Matches one recorded item in full; a part of its text does not count.
    bool heeft(const QString& t) const
    {
        for (const auto& x : teksten)
            if (x.tekst == t)
                return true;
        return false;
    }
    int aantal(Vorm::Soort soort) const
    {
        int n = 0;
        for (const auto& v : vormen)
            n += v.soort == soort;
        return n;
    }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return breedte_;
        case PdmHeight: return hoogte_;
        // Millimetres at 96 dpi, in whole numbers: 960 pixels give 254 mm and 100 pixels give 26.
        case PdmWidthMM: return breedte_ * 254 / 960;
        case PdmHeightMM: return hoogte_ * 254 / 960;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return 1 << 24;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(Opname* o) : QPaintEngine(QPaintEngine::AllFeatures), o_(o) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }
        // Takes only pen and brush; a transform or clip set on the painter is not applied to the
        // recorded positions. The font needs no state, as each text item brings its own.
        void updateState(const QPaintEngineState& s) override
        {
            if (s.state() & DirtyPen)
                pen_ = s.pen();
            if (s.state() & DirtyBrush)
                brush_ = s.brush();
        }
        // These three are left out of the record and use up no number.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            o_->teksten.push_back({item.text(), p, item.font(), o_->volg_++});
        }
        void drawLines(const QLineF* lijnen, int n) override
        {
            // The points are not put in order, so a line from x=10 to x=2 has width -8, with
            // topLeft still its start.
            for (int i = 0; i < n; ++i)
                voeg(Vorm::lijn, QRectF(lijnen[i].p1(), lijnen[i].p2()));
        }
        void drawLines(const QLine* lijnen, int n) override
        {
            for (int i = 0; i < n; ++i)
                voeg(Vorm::lijn, QRectF(QPointF(lijnen[i].p1()), QPointF(lijnen[i].p2())));
        }
        void drawRects(const QRectF* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                voeg(Vorm::rechthoek, r[i]);
        }
        void drawRects(const QRect* r, int n) override
        {
            for (int i = 0; i < n; ++i)
                voeg(Vorm::rechthoek, QRectF(r[i]));
        }
        void drawEllipse(const QRectF& r) override { voeg(Vorm::ellips, r); }
        void drawEllipse(const QRect& r) override { voeg(Vorm::ellips, QRectF(r)); }

    private:
        void voeg(Vorm::Soort soort, const QRectF& vak)
        {
            const QColor pen = pen_.style() == Qt::NoPen ? QColor() : pen_.color();
            const QColor vulling = brush_.style() == Qt::NoBrush ? QColor() : brush_.color();
            o_->vormen.push_back({soort, vak, pen, vulling, o_->volg_++});
        }
        Opname* o_;
        QPen pen_;
        QBrush brush_;
    };
    Engine engine_;
    int breedte_, hoogte_;
    int volg_ = 0;
};

} // namespace pm::test
