#pragma once
// The settings editor: the pages of tick boxes, choices, numbers and start-up files of one
// profile, and the opening, saving and protecting of settings files.
//
// The controls come from the binding table of shell/instelbinding.h. The edited profile is the
// live current profile; the controls reach it only when they are taken back (haalobjects): by
// OK, Main menu, Save and Save As. The program-wide instellijst, instelling and
// bewerkinstellingenbestand are read and replaced here; the window owns only its widgets.
#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

#include "core/instellingen.h"
#include "shell/instelbinding.h"

class QAbstractButton;
class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pm {

class Tsettingsform1 : public QDialog {
    Q_OBJECT
public:
    static constexpr int helpcontext = 830;

    explicit Tsettingsform1(QWidget* parent = nullptr);

    // A control and the row of the table it was built from; groep holds the radio buttons of a
    // choice, by item number.
    struct tbedieningwidget {
        const tinstelbinding* binding;
        QWidget* widget;
        QButtonGroup* groep;
    };
    const std::vector<tbedieningwidget>& bedieningen() const { return bedieningen_; }

    std::shared_ptr<tinstelobject> bewerkprofiel;
    bool gewijzigd = false;

    void FormActivate();
    void vulobjects();
    void haalobjects();
    void toonnaam();

    void Button2Click();
    void dataplotbuttonClick();
    void dancingbuttonClick();
    void Button1Click();
    void Edit1Change();
    void ComboBox1Change(int index);
    void Image1Click();
    void Image2Click();
    void Nieuw1Click();
    void Open1Click();
    // Both return whether the file was written.
    bool Bewaar1Click();
    bool bewaarAls1Click();
    void Hoofdmenu1Click();
    void Button3Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    bool FormCloseQuery(int resultaat);

    void done(int resultaat) override;
    void reject() override;

    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLineEdit* margeedit = nullptr;
    QLineEdit* geheimekansedit = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* dataplotbutton = nullptr;
    QPushButton* dancingbutton = nullptr;
    QCheckBox* CheckBox13 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QRadioButton* LMDRadioButton3 = nullptr;
    QRadioButton* LMDRadioButton4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QAction* Nieuw1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Bewaar1 = nullptr;
    QAction* bewaarAls1 = nullptr;
    QAction* Hoofdmenu1 = nullptr;
    QAction* Password1 = nullptr;

signals:
    // The Help button: the launcher hands the number to the help opener.
    void hulpgevraagd(int helpcontext);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    // Page construction (settingsformbouw.cpp).
    void bouwpaginas();
    void bouwmenu();
    void bouwknoppen();
    void koppel();
    void bladeren(QLineEdit* edit);
    bool bewaar(const QString& naam);
    // OK and Main menu: the controls into the profile, which becomes current.
    void neemover();
    static std::int32_t kleurvan(const QWidget* w);
    static void zetkleur(QWidget* w, std::int32_t kleur);

    std::vector<tbedieningwidget> bedieningen_;
    bool geactiveerd_ = false;
};

} // namespace pm
