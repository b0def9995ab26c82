#pragma once
// The titles-and-layout window: the book's header, its item titles, fonts, colours and
// pictures. It works on copies; the caller fills it from the book, applies the restrictions,
// shows it modally and, on OK only, gives everything back:
//
//   form2->vul(boek);
//   form2->verwerkrechten(boek.beperkingen);
//   if (toonmodaal(*form2) == QDialog::Accepted) form2->neemover(boek);
#include <QDialog>
#include <array>

#include "lessonbook/boek.h"

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace pm::lessonbook {

class Tklok;

// The font dialog's choice of face, size and style as a book font; the colour and pitch of
// `oud` stay.
tlettertype vanfont(const QFont& f, const tlettertype& oud);

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // The fonts the window edits, in the order of its font buttons.
    enum tfontplek { fRegel1, fRegel2, fRegel3, fTitel, fSubtitel, fLijst, fKop, aantalfonts };
    // The colours: header, background ("Color title"), item list, then the three clock hands.
    enum tkleurplek { kKop, kAchtergrond, kLijst, kUur, kMinuut, kSeconde, aantalkleuren };

    void vul(const tstartplanning& b);
    void neemover(tstartplanning& b) const;
    // Enables each control by the book's restriction flags (1 = the viewer may change it).
    void verwerkrechten(const std::array<std::uint8_t, 17>& rechten);

    void fontClick(int plek);
    void kleurClick(int plek);
    // Asks for a file and loads it into the picture place; a file that does not decode leaves
    // the place as it was after one message naming it.
    void plaatjeClick(int plek);
    // Loads the file into the place by its extension: ".BMP" (any case) as a bitmap, else as a
    // JPEG; false after a message naming it.
    bool laadplaatje(int plek, const QString& bestand);
    void wisplaatje(int plek);
    const tplaatje& plaatje(int plek) const { return plaatjes_[std::size_t(plek)]; }
    const tlettertype& lettertype(int plek) const { return fonts_[std::size_t(plek)]; }
    std::int32_t kleur(int plek) const { return kleuren_[std::size_t(plek)]; }

    QTabWidget* PageControl1;
    // Header page
    QLineEdit *Edit1, *Edit2, *Edit3; // first, second, third line
    QCheckBox* CheckBox1;             // "Center text in title"
    Tklok* klok;                      // the clock preview
    QCheckBox* CheckBox2;             // "Show clock"
    QLineEdit* Edit6;                 // "www update adress"
    QDateTimeEdit* DateTimePicker1;   // "Coursefolio valid until"
    // Content page
    QLineEdit *Edit4, *Edit5; // "Heading 1", "Heading 2"
    QLabel* achtergrondvoorbeeld;
    std::array<QPushButton*, aantalfonts> fontknoppen{};
    std::array<QPushButton*, aantalkleuren> kleurknoppen{};
    std::array<QPushButton*, 4> plaatjeknoppen{}; // by tplaatsplek
    std::array<QPushButton*, 4> wisknoppen{};
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;

private:
    void toonplaatjes();
    void toonkleuren();

    std::array<tlettertype, aantalfonts> fonts_;
    std::array<std::int32_t, aantalkleuren> kleuren_{};
    std::array<tplaatje, 4> plaatjes_;
};

} // namespace pm::lessonbook
