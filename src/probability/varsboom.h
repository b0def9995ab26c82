#pragma once
// The regular probability tree: an experiment of `stappen` steps, each offering the same
// `takken` branches with the same probabilities. Only the first step (the root's children)
// carries its own names and probabilities; every later node takes them from the first-step
// branch of the same index, with the first letter of its name. From them follow, per node, the
// path probability, the expected count out of `aantal` cases and the display texts.
//
// Ownership: the tree owns its root, every node owns its children; a node's `eigenaar` is a
// plain pointer back to its tree. A print copy (kopie) points at the window's tree through
// `vensterboom`, from which its drawing takes the step name, the text flag and the mode None;
// the window's tree outlives every copy of it.
//
// Layout and drawing (varsboomtekening.cpp) place every node and click box from the model, the
// available size and the canvas measures; painting only draws what the placing computed.
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/tekstmaat.h"
#include "platform/binstream.h"
#include "core/modelbestand.h"

class QPainter;

namespace pm {

// A click box as the drawing frames it: left, top, right and bottom are all on the frame.
struct tklikvak {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Strictly inside, as a click on the frame hits nothing.
    bool binnen(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
    bool operator==(const tklikvak&) const = default;
};

// A box as the files store it: left, top, right and bottom, int32 each.
void leesvak(BinaryStream& s, tklikvak& v);
void schrijfvak(BinaryStream& s, const tklikvak& v);

// Where the tree's texts are measured: the font of its canvas on the device it draws on.
struct tboomcanvas {
    QFont font{QStringLiteral("MS Sans Serif"), 8};
    // Null: the screen's measures.
    std::shared_ptr<const ttekstmaat> maat;
    int breedte(const QString& tekst) const;
    int hoogte() const;
};

// base^exponent in int32, 1 for an exponent below 1; IntOverflowError past the int32 range.
std::int32_t intmacht(std::int32_t exponent, std::int32_t base);

class tboom;

class ttak {
public:
    explicit ttak(tboom* eigenaar) : eigenaar(eigenaar) {}

    QString naam;
    QString kanstekst; // as typed, "%" included
    std::int32_t boven = 0, onder = 0;
    long double padkans = 1.0L;
    long double verwacht = 0;
    long double kans = 1.0L;
    std::int32_t teller = 0, noemer = 1;
    bool isbreuk = false;
    bool inprocenten = false;
    std::vector<std::unique_ptr<ttak>> kinderen;
    bool geldig = true; // outcome of the last zetkans
    std::int32_t y = 0, hokjesboven = 0, xlinks = 0, xrechts = 0;
    tklikvak naamrechthoek, kansrechthoek;
    tboom* eigenaar;
    QString uitkomst;
    QString kansweergave;
    QString aantaltekst;
    std::int32_t aantalbreedte = 0;
    // Set by placing: the band per child leaves room for names, for probabilities.
    bool namenpassen = false, kansenpassen = false;

    // Gives every node below this one `aantal` children down to `diepte` levels; children
    // beyond `aantal` are freed, new ones are empty, the others keep their data.
    void herschik(std::int32_t aantal, std::int32_t diepte);
    // A typed probability; `procentmodus` is true in the Percentage mode. A text that is not a
    // probability from 0 to 1 only clears `geldig`.
    void zetkans(const QString& tekst, bool procentmodus);
    // Called on the root with the root as template: first-step data to every level.
    void kopieertakken(const ttak& sjabloon);
    // Expected counts, path probabilities and display texts of this node and all below it.
    void berekenteksten();
    // A deep copy owned by `nieuweeigenaar`.
    std::unique_ptr<ttak> kopie(tboom* nieuweeigenaar) const;

    // Layout and drawing; nw is the node width, h half the height of "H".
    void plaats(int nw, int h);
    void teken(QPainter& p, int nw, int h) const;
    void tekenuitkomst(QPainter& p) const;
    // The path probability as the table shows it.
    QString tabelkans() const;
};

class tboom {
public:
    // The default tree: two steps of A and B at 1/2 each, 1000 cases, mode None.
    static std::unique_ptr<tboom> create(QImage* bitmap, tboomcanvas canvas = {});
    // The tree read from a .TRE file or an http(s) address; null, with the reason in
    // `uitkomst`, when it cannot be opened, fetched or read.
    static std::unique_ptr<tboom> laadvanurl(const QString& naam, QImage* bitmap, tboomcanvas canvas,
                                             tleesuitkomst& uitkomst);
    // A copy for printing; `bron` must outlive it.
    static std::unique_ptr<tboom> kopie(const tboom& bron);

    // The .TRE layout from an open stream into this fresh tree; damage leaves it unusable.
    tleesuitkomst lees(BinaryStream& s);
    void schrijf(BinaryStream& s) const;
    // Writes the file and then takes its name; false (and nothing changed) when it fails.
    bool bewaar(const QString& naam);

    void maakboom();
    void complementeer(ttak& tak);

    // The probability modes of the window.
    bool procentmodus() const { return !geenkansen && procenten; }
    bool hokjesweergave() const { return aantallen && !geenkansen; }
    // The tree that gives the step labels, the text flag and the mode None: the window's tree
    // for a print copy, else this one.
    const tboom& venster() const { return vensterboom ? *vensterboom : *this; }

    // Layout and drawing (varsboomtekening.cpp). The screen layout may give the picture the
    // available height, so it runs before a painter is opened on the picture.
    void bepaalafmetingen();
    void bepaalprintafmetingen();
    // What the print layout scales the drawing by so that it stays on its page (1: as laid out).
    long double printschaal = 1;
    // Places every node and click box for the scroll positions, without painting.
    void plaats(int dx, int dy);
    void teken(QPainter& p, int dx, int dy);
    void tekentabel(QPainter& p) const;
    void print(QPainter& p);
    int breedtekrap() const;
    int breedteruim() const;
    int hoogtekrap() const;
    int hoogteruim() const;
    int knoopbreedte() const { return hokjesweergave() ? hokjesbreedte : 10; }
    int stapx(int i) const;
    QString staplabel(int i) const;

    tboomcanvas canvas;
    QString bestandsnaam;
    bool nietwissen = false;
    std::int32_t stappen = 2;
    std::int32_t gebouwdestappen = 0;
    std::int32_t gebouwdetakken = 0;
    std::int32_t takken = 2;
    bool reservevlag = true;
    std::int32_t aantal = 1000;
    bool procenten = false;
    bool aantallen = true;
    bool geenkansen = true;
    bool tabel = false;
    QImage* bitmap = nullptr; // the window's picture; none on a print copy
    bool geldig = true;
    bool getalleninhokjes = true;
    QString boodschap;
    long double reservegetal = 1.0L;

    std::int32_t tabellinks = 0, kolomlinks = 0, kolomgrens = 0, tabelrechts = 0;
    std::int32_t beschikbarehoogte = 0, beschikbarebreedte = 0;
    std::int32_t bovenmarge = 0, linkermarge = 0;
    std::int32_t tekenhoogte = 0, tekenbreedte = 0;
    std::int32_t boomhoogte = 0, boombreedte = 0;
    std::int32_t stapbreedte = 0;
    std::int32_t paginabreedte = 0, paginahoogte = 0;
    std::int32_t teksthoogte = 0;

    std::unique_ptr<ttak> wortel;
    std::int32_t hokjesbreedte = 0;
    QString stapnaam = QStringLiteral("Step ");
    tklikvak staprechthoek, aantalrechthoek;
    bool teksten = true;

    const tboom* vensterboom = nullptr;

private:
    tboom();
    // Texts derived afresh, the count boxes measured from nothing.
    void nieuweteksten();
};

// The regular-tree window's one document: made, replaced and freed by that window alone.
extern std::unique_ptr<tboom> huidigeboom;

} // namespace pm
