#pragma once
// The run of the random-numbers window without widgets: the formula lines and their check, the
// result data set, the steps with their running sums, the speeds and the interrupt states, and
// the layout of the results table. The window draws; this decides what there is to draw.
//
// While a run goes on, or after it, the results are the current data set (huidigesetup); the
// data set under construction belongs to the run alone until the start hands it over.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/setup.h"
#include "core/variabele.h"
#include "maths/formulecode.h"
#include "random/trekkingen.h"

namespace pm {

// One accepted formula line: its result column in the data set under construction (later the
// results) and its compiled code.
struct tstatformule {
    tvariabele* kolom = nullptr; // owned by the data set
    QString tekst;               // as the parser returns it
    tformulecode code;
    tconstantentabel constanten;
};

// One line of the formula memo, split. leeg: nothing but a comment or blanks.
struct tformuleregel {
    bool leeg = true;
    QString naam;
    QString expressie;
};
// Steps 1 to 4 of the line syntax; on a refusal false with the message (n counts from 1).
bool leesformuleregel(const QString& regel, int n, tformuleregel& uit, QString& melding);

// Checks every line against the data set under construction and inserts the formula columns
// before V1 (from waardenbegin on); eerstesimulatievariabele ends at V1. On the first refused
// line the message is shown (Warning) and false returned; formules then holds nothing usable.
bool checkformules(const QStringList& regels, tsetup& nieuwesetup, std::int32_t waardenbegin,
                   std::vector<std::unique_ptr<tstatformule>>& formules);

// Running totals of one column over the run, for the picture's caption.
struct tlopend {
    std::int64_t aantal = 0;
    long double som = 0;
    long double kwadraten = 0;
};

enum ttoevalsnelheid : std::int32_t { snelStap = 0, snelNormaal = 1, snelSnel = 2 };
// Timer interval of a speed in ms; 0 for Step (no timer).
std::int32_t wachttijd(std::int32_t snelheid);

class ttoevalrun {
public:
    // The start check: the parameters into the run's own record (and herhalingen), a new data
    // set under construction and the formula lines. False with the reason of the parameters or
    // of the layout ("Too many draws"); a refused formula line has shown its own message and
    // leaves the reason empty.
    bool startcheck(const ttrekinvoer& invoer, QString& reden);
    // Builds the empty data set under construction for the record of the last check.
    void maaksetup();
    // Hands the checked data set over as the current one and starts counting; the first step is
    // the caller's. False when there is nothing checked to start.
    bool start();
    // One step: a new case with its values, Sum, Mean, Spread and formulas.
    void volgendestap();
    // The count is reached: the run must stop, whatever the window shows.
    bool klaar() const { return aantalkeer <= stapnummer; }
    void stop() { bezig = false; }

    const tparameters& parameters() const { return parameters_; }
    const tlopend& lopend(int variabele) const;
    // The running totals of a column of the current data set; none for a column it does not have.
    const tlopend* lopendvan(const tvariabele* v) const;

    QStringList formuleregels;
    std::unique_ptr<tsetup> nieuwesetup;
    std::vector<std::unique_ptr<tstatformule>> formules;
    std::int32_t waardenbegin = 0;
    tvariabele* somvariabele = nullptr;
    tvariabele* gemvariabele = nullptr;
    tvariabele* spreidingvariabele = nullptr;
    tvariabele* worpenvariabele = nullptr;
    std::int32_t stapnummer = 0;
    std::int32_t aantalkeer = 10000;
    bool bezig = false;

private:
    tparameters parameters_;
    std::int32_t v1_ = 0; // where V1 lies, as the check left it
    std::unique_ptr<ttrekker> trekker_;
    std::vector<tlopend> lopend_;
    std::vector<long double> waarden_;
};

// Table columns of the results: column 0 the case number, then the ticked ones of Sum, Mean and
// Spread (only with at least 2 values a step), then every column from waardenbegin on.
struct ttabelindeling {
    std::int32_t extrakolommen = 0;
    std::int32_t somkolom = -1, gemkolom = -1, spreidingkolom = -1;
    std::int32_t tabelkolommen = 1;
};
ttabelindeling bepaalkolommen(std::int32_t herhalingen, std::int32_t aantalvariabelen, bool som, bool gem,
                              bool spreiding);
// The data-set column that table column c shows; none for column 0 or beyond the data set.
tvariabele* kolomvariabele(const ttabelindeling& t, std::int32_t c, tsetup& set, std::int32_t waardenbegin,
                           tvariabele* som, tvariabele* gem, tvariabele* spreiding);
// A cell's text: a leading minus gets a blank after it, so "-2.500" reads "- 2.500".
QString celtekst(const tsetup& set, const tvariabele& v, const tpersoon& p);
QString minblank(const QString& tekst);

} // namespace pm
