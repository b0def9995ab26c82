#pragma once
// The two-list picker of the several-variable choosers and the batch dialogs, without widgets:
// an available list and one or more target lists of variables, the moves between them, the
// selection after each move and the two orders. The dialogs show these lists and hand the user's
// highlighting back before each move.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace pm {

class tvariabele;

struct tkiezeritem {
    QString naam;
    tvariabele* variabele = nullptr; // identifies the item; the name is only shown
    bool geselecteerd = false;
};

struct tkiezerlijst {
    std::vector<tkiezeritem> items;
    bool alfabetisch = false; // new items go to their alphabetical place

    int eersteselectie() const;
    bool bevat(const tvariabele* v) const;
};

// How the moves work. The choosers move items; the cross-table batch dialog copies them.
struct tkiesregels {
    // Include adds copies that are not yet in the target, and the available list keeps its
    // items; exclude drops only the first highlighted item and gives nothing back.
    bool kopieer = false;
    int doelen = 1;
};

class tlijstkiezer {
public:
    static constexpr int bron = 0;

    explicit tlijstkiezer(tkiesregels regels = {});

    const tkiesregels& regels() const { return regels_; }
    // List 0 is the available list, 1 … doelen the targets.
    tkiezerlijst& lijst(int nr) { return lijsten_[static_cast<std::size_t>(nr)]; }
    const tkiezerlijst& lijst(int nr) const { return lijsten_[static_cast<std::size_t>(nr)]; }
    int aantal(int nr) const { return static_cast<int>(lijst(nr).items.size()); }
    std::vector<tvariabele*> variabelen(int nr) const;

    void leeg(int nr);
    // Appends, or inserts at its alphabetical place while the list sorts.
    void voegtoe(int nr, const QString& naam, tvariabele* v);
    void zetselectie(int nr, const std::vector<int>& rijen);

    // ">", "<", ">>" and "<<" towards or from target doel.
    void neemop(int doel);
    void laatvallen(int doel);
    void allesnaar(int doel);
    void allesterug(int doel);

    // "Original order": sorting off, every list in the order of plek (a variable's place in the
    // data set), through the chooser's quicksort. "Alphabetic": each list's sorting switched.
    void originelevolgorde(const std::function<std::int32_t(const tvariabele*)>& plek);
    void wisselalfabetisch();

    // The list that gets the focus after the last move.
    int focuslijst() const { return focus_; }

private:
    // Highlights the row at index in list nr: the last when beyond the end, the first when −1.
    void selecteer(int nr, int index);
    tkiesregels regels_;
    std::vector<tkiezerlijst> lijsten_;
    int focus_ = bron;
};

} // namespace pm
