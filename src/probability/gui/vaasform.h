#pragma once
// The urn window: the urn's contents and colours, the draws, and how the tree of draws is shown,
// kept in step with one urn model whose tree fills a scrollable paint box.
//
// The window owns the picture the model draws into and the model (made on that picture).
#include <QImage>
#include <QToolButton>
#include <QWidget>
#include <memory>

#include "output/gui/showedit.h"
#include "probability/vaas.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

namespace pm {

class Tvaasform;
class tballonhint;

// A colour swatch: a click opens the colour dialog; zetkleur fires `gewijzigd` on a change.
class tkleurknop : public QToolButton {
    Q_OBJECT
public:
    explicit tkleurknop(QWidget* parent = nullptr);
    QColor kleur() const { return kleur_; }
    void zetkleur(const QColor& kleur);

signals:
    void gewijzigd();

private:
    QColor kleur_;
};

// Shows the window's picture at the scroll positions.
class Tvaasvlak : public QWidget {
public:
    explicit Tvaasvlak(Tvaasform* venster);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Tvaasform* venster_;
};

class Tvaasform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tvaasform(QWidget* parent = nullptr);
    ~Tvaasform() override;

    void prepareform();
    void zetknoppen();
    void toonboom();

    QImage boombitmap;
    std::unique_ptr<tvaas> vaas;

    QWidget* Panel1;
    QLabel* titellabel;
    QToolButton* BitBtn4;
    QToolButton* BitBtn2;
    QToolButton* editorbutton;
    QToolButton* infobutton;
    QToolButton* OKBtn;
    QWidget* Panel2;
    QGroupBox* GroupBox2;
    QLabel* Label4;
    QSpinBox* SpinEdit3;
    tkleurknop* LMDColorEdit1;
    QLabel* Label6;
    QSpinBox* SpinEdit5;
    tkleurknop* LMDColorEdit2;
    QGroupBox* GroupBox1;
    QLabel* Label1;
    QSpinBox* LMDSpinEdit1;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QGroupBox* radiogroup2;
    QButtonGroup* radiogroup2Knoppen;
    QGroupBox* GroupBox3;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    QRadioButton* RadioButton6;
    QRadioButton* RadioButton7;
    QScrollArea* ScrollBox2;
    Tvaasvlak* PaintBox2;
    QPushButton* faltbutton;
    tballonhint* shintalgemeen;
    tballonhint* shintbeeld;

    void SpinEdit3Change();
    void SpinEdit5Change();
    void LMDSpinEdit1Change();
    void LMDColorEdit1Change();
    void LMDColorEdit2Change();
    void RadioButton1Click();
    void RadioButton6Click();
    void RadioGroup2Click();
    void CheckBox1Change();
    void CheckBox2Click();
    void CheckBox3Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void infobuttonClick();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void FormCreate();
};

} // namespace pm
