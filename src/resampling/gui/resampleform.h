#pragma once
// The frame of the two resampling windows (randomisation test, bootstrap): three bands of equal
// height, placed by FormResize — the data on top, a resample or reshuffle in the middle, the
// distribution of the collected statistic below. The frame makes the tool bar, the run group,
// the distribution panel with its separator and the statistics of the collected values, and
// handles the run's buttons, keys and timers, the separator's drag, Output and the close. Each
// window makes its own data controls and read-outs between the frame's pieces, in the order
// its controls were always made, and puts its run's state on them (toepassen).
//
// Each panel keeps a picture drawn where its inputs change (size, data, choice, run step); the
// paint event shows it with the falling ball or the flying dot over it.
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

#include "core/assen.h"
#include "core/gui/grafiekvak.h"
#include "output/gui/showedit.h"
#include "resampling/resamplerun.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace pm {

// A white paint box: its picture, and the falling ball or flying dot painted over it.
class trollvak : public tgrafiekvak {
public:
    explicit trollvak(QWidget* ouder = nullptr);
};

class Tresampleform : public TshoweditForm {
    Q_OBJECT
public:
    ~Tresampleform() override;

    static constexpr std::int32_t helpcontext = 108;

    void prepareform();
    virtual void setform() = 0;
    void maakschoon();

    // Handlers of the frame's buttons, keys and timers.
    void StartbuttonClick();
    void stopbuttonClick();
    void onderbrbuttonClick();
    void SpeedButton0Click(std::int32_t tag);
    void Timer1Timer();
    virtual void Timer2Timer() = 0;
    // A key of the window; true when it was consumed.
    bool FormKeyPress(int toets, QChar teken);
    void CheckBox6Click();
    void PaintBox3MouseDown();
    void PaintBox3MouseMove(int x);
    void PaintBox3MouseUp();
    void LMDSpinEdit2Change();
    virtual void SpeedButton5Click() = 0; // Open
    virtual void SpeedButton1Click() = 0; // Save
    void BitBtn1Click();                  // Output

    // The three panels' pictures.
    virtual void tekendotplot() = 0;
    virtual void tekenshuffle() = 0;
    virtual void tekensample() = 0;

    QImage beeld1, beeld2, beeld3;
    t_as dataas;
    t_assen assen;
    t_schuif schuif;
    bool schuifslepen = false;
    std::int32_t cijferbreedte = 0;
    long double schuifschaal = 1, schuifbegin = 0;

    QWidget* Panel1 = nullptr; // top
    trollvak* PaintBox1 = nullptr;
    trollvak* PaintBox2 = nullptr;
    trollvak* PaintBox3 = nullptr;

    QToolButton* SpeedButton5 = nullptr; // Open
    QToolButton* SpeedButton1 = nullptr; // Save
    QToolButton* BitBtn1 = nullptr;      // Output
    QToolButton* inforbutton = nullptr;  // Info
    QToolButton* editorbutton = nullptr;
    QToolButton* infobutton = nullptr; // Help
    QToolButton* OKBtn = nullptr;

    QToolButton* Startbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton0 = nullptr; // Tag 0
    QToolButton* SpeedButton2 = nullptr; // Tag 1
    QToolButton* SpeedButton6 = nullptr; // Tag 2
    QToolButton* stopbutton = nullptr;
    QButtonGroup* snelheidsknoppen = nullptr;
    QLabel* Label42 = nullptr;
    QSpinBox* LMDSpinEdit2 = nullptr;

    // The statistics of the resample or reshuffle on show, which the window makes.
    QLabel *Label64 = nullptr, *Label3 = nullptr, *Label7 = nullptr, *Label11 = nullptr, *Label17 = nullptr;

    QCheckBox* CheckBox6 = nullptr; // Separator
    QLabel *Label66 = nullptr, *Label38 = nullptr, *Label39 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    Tresampleform(QWidget* parent, const char* naam);

    virtual tresamplerun& resamplerun() = 0;
    // The run's state onto the controls and the timers, after every handler.
    virtual void toepassen() = 0;
    virtual void tekenvallendebal(QPainter& p) = 0;

    // The pieces, in the order the window makes its controls.
    // The three bands; the top one's layout is returned.
    QHBoxLayout* maakbanden(const char* middennaam, const char* ondernaam);
    // The tool bar over the column at the right of the top band, which is returned.
    QVBoxLayout* maakgereedschap();
    // The middle band: the run group of that name and the resample panel; returns its layout,
    // to which the window adds its statistics.
    QHBoxLayout* maakmiddenband(const char* groepnaam, QGroupBox*& groep);
    struct tonderband {
        const char* labelnaam;               // the statistic's name under "Distribution of"
        const char* groepnaam;               // the statistics of the collected values
        std::array<const char*, 3> koppen{}; // the object names of its rows' heads, or none
        const char* omhulsel = nullptr;      // a panel of that name around "Distribution of"
    };
    // The bottom band; returns the label under "Distribution of".
    QLabel* maakonderband(const tonderband& b);
    // The texts of the frame's controls; runlabel names the count of the run.
    void zetframeteksten(const QString& runlabel);
    // The frame's part of FormCreate: the spin edit's size, the test's row shown as the setting
    // says, the timers, the paint hooks and the connections of the frame's controls.
    void verbindframe(QLabel* toetskop, QLabel* toetswaarde);
    // Start, Stop, Interrupt and Continue as the run has them.
    void toonrunknoppen();
    // The timers as the run has them, and the ball and dot painted again.
    void toonrunklokken();
    // The read-outs both runs have.
    void toonuitlezing(const tresampleuitlezing& u);
    // The file dialog of Open or Save, starting at the last name; false when cancelled.
    bool kiesbestand(bool bewaren, const QString& extensie, QString& naam) const;
    // The comments editor over these lines.
    void bewerktoelichting(QStringList& regels);

    // The rows of two groups' statistics in a grid: the heads over the two columns, the counts,
    // the centres, the difference and, where named, the test.
    struct tlabelplek {
        const char* naam = nullptr;
        QLabel** label = nullptr;
    };
    struct ttweegroepen {
        std::array<const char*, 2> koppen;
        const char* aantalkop; // the object name of "Number of values", or none
        tlabelplek aantal1, aantal2, centrumkop, centrum1, centrum2, verschilkop, verschil;
        bool rood; // the difference in bold red: the observed one
        tlabelplek toetskop{}, toets{};
    };
    // From row rij on; returns the row after them.
    static int maaktweegroepen(QGridLayout* l, QWidget* groep, int rij, const ttweegroepen& t);
    static QLabel* waarde(QWidget* ouder, const char* naam);
    // A value in bold red: the observed difference.
    static QLabel* verschilwaarde(QWidget* ouder, const char* naam);

    void FormResize();
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void done(int result) override;

    void toon(trollvak* vak, const QImage& beeld);
    void tekenvliegendedot(QPainter& p);

    QWidget* midden_ = nullptr;
    QWidget* onder_ = nullptr;
    QString bestandsnaam_; // shared by Open and Save

private:
    QToolButton* balkknop(QWidget* ouder, QHBoxLayout* rij, const char* naam);
    bool spatieopgevangen_ = false;
};

} // namespace pm
