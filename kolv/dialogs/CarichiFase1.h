// The permanent loads that act on each precast beam alone before the slab is
// cast: one window for the distributed loads and one for the concentrated
// ones, of one design. A page per beam holds a table of at most five loads;
// the fields of a load the tables do not show stay as they were.
#pragma once

#include <vector>

#include "kolv/dialogs/DialogoKOLV.h"

class QTabWidget;

namespace kolv {

class DialogoCarichiFase1 : public DialogoKOLV {
    Q_OBJECT
public:
    QTabWidget* PageControl1;
    /// The tables of beams 1..10 at 0..9 (the concentrated window has two more,
    /// never shown).
    std::vector<suite::StringGrid*> Griglie;
    QPushButton* Button3;  ///< insert
    QPushButton* Button4;  ///< delete

    void FormShow() override;
    void Button1Click() override;
    void Button3Click();
    void Button4Click();
    /// The table of the page shown.
    suite::StringGrid& GrigliaAttiva();

protected:
    /// `colonne` the table's columns with the number column; `pagine` its pages.
    DialogoCarichiFase1(ProgrammaKOLV& programma, int colonne, int pagine, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

    virtual QString Titolo() const = 0;
    virtual QStringList Titoli() const = 0;
    virtual std::vector<int> Larghezze() const = 0;
    /// Loads of beam b and their texts (description, intensity, abscissae).
    virtual int Carichi(int b) const = 0;
    virtual QStringList TestiCarico(int b, int k) const = 0;
    /// Writes beam b's loads from the checked table.
    virtual void ScriviTrave(int b, suite::StringGrid& g) = 0;
    /// Extra height of the title row, for titles drawn by the window.
    virtual int AltezzaExtraTitoli() const { return 0; }
    /// The least height of the title row: what the window draws there.
    virtual int AltezzaMinimaTitoli() const { return 0; }

    const int colonne_;

private:
    void FormResize();
    /// Rows shown of the longest table among the beams' pages, less `esclusa`.
    int RigheMassime(int esclusa) const;
};

class TfrmCarichiDistrFase1 : public DialogoCarichiFase1 {
    Q_OBJECT
public:
    explicit TfrmCarichiDistrFase1(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    QString Titolo() const override;
    QStringList Titoli() const override;
    std::vector<int> Larghezze() const override;
    int Carichi(int b) const override;
    QStringList TestiCarico(int b, int k) const override;
    void ScriviTrave(int b, suite::StringGrid& g) override;
    int AltezzaExtraTitoli() const override { return 6; }
    int AltezzaMinimaTitoli() const override;

private:
    /// "X'" with a subscript "i" and the word below, centred as one title.
    bool DisegnaTitolo(QPainter& painter, const QRect& rect, int colonna);
};

class TfrmCarichiConcFase1 : public DialogoCarichiFase1 {
    Q_OBJECT
public:
    explicit TfrmCarichiConcFase1(ProgrammaKOLV& programma, QWidget* parent = nullptr);

protected:
    QString Titolo() const override;
    QStringList Titoli() const override;
    std::vector<int> Larghezze() const override;
    int Carichi(int b) const override;
    QStringList TestiCarico(int b, int k) const override;
    void ScriviTrave(int b, suite::StringGrid& g) override;
};

}  // namespace kolv
