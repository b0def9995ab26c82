#pragma once
// A one-line field for a real number with spin buttons at its side. It takes a plain number
// with a point or a comma, or a short expression such as 1/3 or p/4 (p is π); a text that is no
// valid number turns it red. Up, Down and the spin buttons step the number by the increment, by
// the digit at the caret, or, for probabilities, by 0.1, 0.01 and 0.001 near 0 and 1.
//
// value is read and written directly: writing it does not change the text (zetwaarde does).
#include <QLineEdit>
#include <cstdint>

#include "platform/tcolor.h"

class QToolButton;

namespace pm {

class tnumberedit : public QLineEdit {
    Q_OBJECT

public:
    explicit tnumberedit(QWidget* parent = nullptr);

    void zettekst(const QString& tekst);
    void zetwaarde(long double x);
    void controleer();
    void stapop();
    void stapaf();

    long double value() const { return value_; }
    void setValue(long double x) { value_ = x; }
    bool correct() const { return correct_; }
    bool isgetal() const { return isgetal_; }

    // The step Up would take now (the caret-based step when no increment is set).
    long double Increment();
    void setIncrement(long double x) { increment_ = x; }
    bool EditorEnabled() const { return editorenabled_; }
    void setEditorEnabled(bool aan) { editorenabled_ = aan; }
    bool automatic() const { return automatic_; }
    void setautomatic(bool aan) { automatic_ = aan; }
    bool kans() const { return kans_; }
    void setkans(bool aan) { kans_ = aan; }
    bool tospin() const { return tospin_; }
    void settospin(bool aan);
    bool kanleeg() const { return kanleeg_; }
    void setkanleeg(bool aan);
    bool AutoSelect() const { return autoselect_; }
    void setAutoSelect(bool aan) { autoselect_ = aan; }
    TColor Color() const;

    QToolButton* opknop() const { return op_; }
    QToolButton* afknop() const { return af_; }

Q_SIGNALS:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // With editing off the text changes only by steps: no middle-click paste, no drop, no
    // composed input.
    void mouseReleaseEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    // A refused key or a step on a read-only field.
    virtual void waarschuw();

private:
    void Change();
    void stap(bool op);
    void zetkleur(TColor c);
    void plaatsknoppen();
    int minimumhoogte() const;

    long double value_ = 0;
    QWidget* spinbutton_ = nullptr;
    QToolButton* op_ = nullptr;
    QToolButton* af_ = nullptr;
    long double increment_ = 0;
    bool editorenabled_ = true;
    bool automatic_ = false;
    bool kans_ = false;
    bool tospin_ = true;
    bool kanleeg_ = false;
    bool isgetal_ = true;
    bool correct_ = false;
    bool autoselect_ = true;
    std::int32_t stappositie_ = 0;
    bool stappend_ = false;
    bool aangemaakt_ = false;
};

} // namespace pm
