#pragma once
// The sampling-distribution window (menu code 2004): the population band on top, the sample
// band in the middle and the sampling distribution or the test below. Its settings live in
// huidigesampling, which outlives the window.
#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "core/assen.h"
#include "maths/verdeling.h"
#include "output/gui/showedit.h"
#include "sampling/varssampling.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace pm {

class tballonhint;
class tkansedit;

class TsamplingForm : public TshoweditForm {
    Q_OBJECT
public:
    explicit TsamplingForm(QWidget* parent = nullptr);
    ~TsamplingForm() override;

    void prepareform();
    void setform();
    void getform();
    void aanpassenpagina();
    void schoonmaken();
    void ComboBox1Change();

    void BitBtn9Click();  // Open
    void BitBtn10Click(); // Save
    void BitBtn4Click();  // Output
    void inforbuttonClick();

    // Controls of the settings transfer.
    QSpinBox* LMDSpinEdit5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QComboBox* ComboBox4 = nullptr;
    QComboBox* ComboBox5 = nullptr;
    QSlider* TrackBar1 = nullptr;
    tkansedit* RVSpinEdit1 = nullptr;
    tkansedit* RVSpinEdit2 = nullptr;
    tkansedit* RVSpinEdit3 = nullptr;
    tkansedit* RVSpinEdit4 = nullptr;
    tkansedit* RVSpinEdit6 = nullptr;
    QCheckBox* Histogramsample = nullptr;
    QCheckBox* histogram = nullptr;
    QCheckBox* boxplot = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* gemiddelde = nullptr;
    QCheckBox* mediaan = nullptr;
    QCheckBox* LMDCheckBox1 = nullptr; // Zoom
    std::array<QRadioButton*, 4> LMDRadioButton{};
    tkansedit* gemnormaal = nullptr;
    tkansedit* sprnormaal = nullptr;
    tkansedit* lambda = nullptr;
    tkansedit* vangeheel = nullptr;
    tkansedit* totgeheel = nullptr;
    tkansedit* vanreal = nullptr;
    tkansedit* totreal = nullptr;
    QStackedWidget* Notebook1 = nullptr; // population parameters
    QStackedWidget* Notebook2 = nullptr; // 0 distribution page, 1 test page
    QStackedWidget* Notebook3 = nullptr;
    QStackedWidget* Notebook4 = nullptr; // sample statistics
    QPlainTextEdit* Memo3 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label44 = nullptr;
    QGroupBox* LMDGroupBox7 = nullptr;

    QWidget* Panel1 = nullptr; // population band
    QWidget* Panel2 = nullptr; // sample band
    QWidget* Panel3 = nullptr; // sampling distribution or test

    QToolButton* BitBtn9 = nullptr;
    QToolButton* BitBtn10 = nullptr;
    QToolButton* BitBtn4 = nullptr;
    QToolButton* infobutton = nullptr;
    QToolButton* inforbutton = nullptr;
    QToolButton* okbtn = nullptr;
    QToolButton* editorbutton = nullptr;
    QToolButton* Startbutton = nullptr;
    QToolButton* Stopbutton = nullptr;
    QToolButton* onderbrbutton = nullptr;
    QToolButton* doorgaanbutton = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    std::array<QToolButton*, 3> SpeedButton{};
    QPushButton* Button1 = nullptr; // Tests
    QPushButton* Button2 = nullptr; // Distributions
    QPushButton* Button3 = nullptr; // Turbo
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;

    tballonhint* shintalgemeen = nullptr;
    tballonhint* shintomvang = nullptr;
    tballonhint* shintkental = nullptr;
    tballonhint* shintpopulatie = nullptr;

    bool klaar() const { return formklaar_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void maakbesturing();
    void zetteksten();
    void FormResize();
    void LMDSpinEdit5Change();

    bool formklaar_ = false;
    bool bezig_ = false;
    bool staafgeforceerd_ = false;
    std::int32_t snelheid_ = 0;
    std::int32_t onderbreking_ = 0;
    std::int32_t getoond_ = 0;
    std::int32_t dotstraal_ = 4;
    QString bestandsnaam_; // shared by the Open and Save dialogs

    std::array<QImage, 5> beelden_; // population, distribution band, sample band, formulas, test page
    tverdeling toetsverdeling_;
    tverdeling normaalbenadering_;
    tverdeling populatieverdeling_;
    t_assen populatieassen_, verdelingsassen_, steekproefassen_;
    t_schuif toetsonder_, toetsboven_, verdelingonder_, verdelingboven_;

    std::vector<std::unique_ptr<tuitkomst>> uitkomsten_;
    std::unique_ptr<tsortlist> gesorteerd_;
    std::unique_ptr<tsortlist> steekproefwaarden_;
    std::int32_t wachtend_ = 0;
    tuitkomst* huidige_ = nullptr;
    QButtonGroup* spreidingsgroep_ = nullptr;
    QWidget* werkbalk_ = nullptr;
};

} // namespace pm
