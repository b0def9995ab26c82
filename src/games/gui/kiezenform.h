#pragma once
// "What distribution is it?": the program secretly picks the orange or the blue candidate, the
// student asks for batches of draws (each draw costs a point) and names the candidate when sure.
// Three game kinds on three pages: two number pools, two proportions of black, two normal
// distributions. The settings are huidigegok (games/gok.h); the measures of the pictures are
// games/gokbeeld.h, the drawing kiezentekening.cpp.
//
// Every pane shows a picture the window drew for it and only copies that picture when painted;
// the window draws anew on every change of the settings or the game, and when a pane's size
// changes.
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "core/algprocs.h"
#include "games/gui/simframe.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;

namespace pm {

class tkansedit;

// A pane that copies the picture it was given; a new size asks its owner for a new picture.
class tgokvak : public QWidget {
    Q_OBJECT
public:
    explicit tgokvak(QWidget* parent = nullptr);
    void zetbeeld(const QImage& beeld);
    const QImage& beeld() const { return beeld_; }
    std::function<void()> nieuwegrootte;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QImage beeld_;
};

class Tkiezenform : public tsimframe {
    Q_OBJECT
public:
    explicit Tkiezenform(QWidget* parent = nullptr);
    ~Tkiezenform() override;

    enum tpagina { potpagina = 0, proportiepagina = 1, normaalpagina = 2 };
    enum class tconclusie { geen, goed1, fout1, goed2, fout2 };

    // ---- controls ----
    QToolButton* opnieuwbutton = nullptr; // Start game again (SpeedButton2Click)
    QToolButton* openbutton = nullptr;
    QToolButton* bewaarbutton = nullptr;
    QTabWidget* Notebook1 = nullptr;
    std::array<QGroupBox*, 2> potgroep{};
    std::array<QPlainTextEdit*, 2> Memo{};
    std::array<tgokvak*, 2> potvak{};
    std::array<QGroupBox*, 2> propgroep{};
    std::array<QLabel*, 2> zwartlabel{}, zwartwaarde{}, witlabel{}, witwaarde{};
    std::array<QSlider*, 2> TrackBar{};
    std::array<tgokvak*, 2> propvak{};
    std::array<QGroupBox*, 2> normaalgroep{};
    std::array<tkansedit*, 2> muedit{}, sigmaedit{};
    tgokvak* normaalvak = nullptr;
    QRadioButton* ballenradio = nullptr;
    QRadioButton* staafradio = nullptr;
    QLabel *spellenlabel = nullptr, *spellenwaarde = nullptr;
    QLabel *goedlabel = nullptr, *goedwaarde = nullptr;
    QLabel *scorelabel = nullptr, *scorewaarde = nullptr;
    QCheckBox* procentcheck = nullptr;
    QLabel *trekkingenlabel = nullptr, *trekkingenwaarde = nullptr;
    QGroupBox* trekkingengroep = nullptr;
    std::array<QRadioButton*, 4> batchradio{};
    QPushButton* BitBtn4 = nullptr; // Play; its click is this window's BitBtn4Click, not the frame's Output
    QGroupBox* conclusiegroep = nullptr;
    QPushButton* BitBtn2 = nullptr; // candidate 1 (tag 1)
    QPushButton* BitBtn3 = nullptr; // candidate 2
    tgokvak* lampvak = nullptr;
    QPushButton* regelsbutton = nullptr;
    QCheckBox* scorecheck = nullptr;
    QWidget* puntenpaneel = nullptr;
    QLabel *goedpunten = nullptr, *foutpunten = nullptr;
    QGroupBox* oddsgroep = nullptr;
    QLabel* oddslabel = nullptr;
    tgokvak* steekproefvak = nullptr;

    // ---- game state ----
    QColor oranje, blauw;
    bool spelbezig = false;
    int verborgen = 1;
    // The draws in drawing order: the value (pool: of its entry, proportion: 1 black, 0 white)
    // and its place in the sample view.
    std::vector<tposition> uitkomsten;
    std::vector<std::int32_t> entries; // pool game: the entry of each draw
    std::int32_t getoond = 0;          // draws shown
    std::int32_t laatstebatch = 0;
    std::vector<std::int32_t> tallygetoond, tallyfinaal;
    std::int32_t zwartgetoond = 0, zwartfinaal = 0;
    long double som = 0, kwadraten = 0;
    std::int32_t spellen = 0, goed = 0, score = 0;
    tconclusie laatste = tconclusie::geen;
    std::int64_t starttijd = 0;
    long double framesperms = 0;
    std::int32_t laatsteframe = 0;
    std::int32_t voorbatch = 0; // draws shown before the batch
    bool animeert = false;
    std::int32_t valframe = -1; // the frame of the ball in flight; -1 none
    std::int32_t proportiemaximum = 25;
    std::int32_t potmaximum = 25;

    // ---- operations ----
    void prepareform();
    void FormCreate();
    void setform();
    void getform();
    void BitBtn4Click();
    bool startsimuleren() override;
    void stopsimuleren() override;
    void volgendestap(bool) override {}
    void opvoorraad(std::int32_t n);
    void volgendeanimatie(std::int32_t n);
    void Timer1Timer() override;
    void berekenodds();
    void BitBtn2Click(int tag);
    void SpeedButton2Click();
    void openbuttonClick();
    void bewaarbuttonClick();
    void regelsbuttonClick();
    void Notebook1Changing(int nieuw);
    int pagina() const;
    // Redraws what shows the candidates, the sample view and the lamps.
    void tekenalles(bool nieuweplekken = false);
    void tekenpotten(bool nieuweplekken);
    void tekenproporties();
    void tekennormaal();
    void teken_steekproef();
    void tekenlampen();

    // Ball places of each pool: the permutation and the stacked places.
    std::array<std::vector<int>, 2> volgorde;
    std::array<std::vector<tposition>, 2> balplekken;
    std::array<QSize, 2> balvakgrootte;

protected:
    std::vector<tinfohint> infohints() override;
    void done(int result) override;

private:
    void bouw();
    void memoveranderd();
    void normaalveranderd();
    void trackbarveranderd(int k);
    void vulpunten();
    void zetconclusieknoppen();
    void zetinvoer(bool aan);
    void maaknieuweplekken(int k, int breedte, int hoogte, int r);
    QPointer<tballonhint> regelshint_;
    bool klaar_ = false;
    int vorigepagina_ = 0;
    bool paginaterug_ = false;
    QImage tekensteekproefbeeld(QSize grootte);
};

} // namespace pm
