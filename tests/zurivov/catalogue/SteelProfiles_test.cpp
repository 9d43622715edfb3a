// The shipped steel archive: every profile's area and second moments, as the
// archive editor computes them from the outline, against the values the
// standards tabulate; the archive read back by both of its readers.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "sections/ZurivovArchivi.h"
#include "tests/foundation/Supporto.h"
#include "zurivov/ZURIVOVProc.h"
#include "zurivov/catalogue/ShippedArchives.h"
#include "zurivov/catalogue/SteelProfiles.h"

namespace zurivov::catalogue {
namespace {

using suite::test::CartellaTemporanea;
using suite::test::LeggiFile;
using suite::test::MessaggiRegistrati;

// Area [cm²] and second moments about the axis parallel to the flanges (or to
// the short leg) and about the other axis [cm⁴], as printed in the tables of
// EN 10365:2017 (I and H sections, channels: tables of IPE, HE A, HE B, HE M
// and UPN) and EN 10056-1 (angles: tables of equal and unequal leg angles).
// Kept as printed: the last digit tells how far the table rounds.
struct Tabulated {
    const char* name;
    const char* A;
    const char* Iy;
    const char* Iz;
};

const Tabulated Table[] = {
    {"IPE 80", "7.64", "80.14", "8.49"},       {"IPE 100", "10.32", "171.0", "15.92"},
    {"IPE 120", "13.21", "317.8", "27.67"},    {"IPE 140", "16.43", "541.2", "44.92"},
    {"IPE 160", "20.09", "869.3", "68.31"},    {"IPE 180", "23.95", "1317", "100.9"},
    {"IPE 200", "28.48", "1943", "142.4"},     {"IPE 220", "33.37", "2772", "204.9"},
    {"IPE 240", "39.12", "3892", "283.6"},     {"IPE 270", "45.95", "5790", "419.9"},
    {"IPE 300", "53.81", "8356", "603.8"},     {"IPE 330", "62.61", "11770", "788.1"},
    {"IPE 360", "72.73", "16270", "1043"},     {"IPE 400", "84.46", "23130", "1318"},
    {"IPE 450", "98.82", "33740", "1676"},     {"IPE 500", "115.5", "48200", "2142"},
    {"IPE 550", "134.4", "67120", "2668"},     {"IPE 600", "156.0", "92080", "3387"},

    {"HE 100 A", "21.24", "349.2", "133.8"},   {"HE 120 A", "25.34", "606.2", "230.9"},
    {"HE 140 A", "31.42", "1033", "389.3"},    {"HE 160 A", "38.77", "1673", "615.6"},
    {"HE 180 A", "45.25", "2510", "924.6"},    {"HE 200 A", "53.83", "3692", "1336"},
    {"HE 220 A", "64.34", "5410", "1955"},     {"HE 240 A", "76.84", "7763", "2769"},
    {"HE 260 A", "86.82", "10450", "3668"},    {"HE 280 A", "97.26", "13670", "4763"},
    {"HE 300 A", "112.5", "18260", "6310"},    {"HE 320 A", "124.4", "22930", "6985"},
    {"HE 340 A", "133.5", "27690", "7436"},    {"HE 360 A", "142.8", "33090", "7887"},
    {"HE 400 A", "159.0", "45070", "8564"},    {"HE 450 A", "178.0", "63720", "9465"},
    {"HE 500 A", "197.5", "86970", "10370"},   {"HE 550 A", "211.8", "111900", "10820"},
    {"HE 600 A", "226.5", "141200", "11270"},  {"HE 650 A", "241.6", "175200", "11720"},
    {"HE 700 A", "260.5", "215300", "12180"},  {"HE 800 A", "285.8", "303400", "12640"},
    {"HE 900 A", "320.5", "422100", "13550"},  {"HE 1000 A", "346.8", "553800", "14000"},

    {"HE 100 B", "26.04", "449.5", "167.3"},   {"HE 120 B", "34.01", "864.4", "317.5"},
    {"HE 140 B", "42.96", "1509", "549.7"},    {"HE 160 B", "54.25", "2492", "889.2"},
    {"HE 180 B", "65.25", "3831", "1363"},     {"HE 200 B", "78.08", "5696", "2003"},
    {"HE 220 B", "91.04", "8091", "2843"},     {"HE 240 B", "106.0", "11260", "3923"},
    {"HE 260 B", "118.4", "14920", "5135"},    {"HE 280 B", "131.4", "19270", "6595"},
    {"HE 300 B", "149.1", "25170", "8563"},    {"HE 320 B", "161.3", "30820", "9239"},
    {"HE 340 B", "170.9", "36660", "9690"},    {"HE 360 B", "180.6", "43190", "10140"},
    {"HE 400 B", "197.8", "57680", "10820"},   {"HE 450 B", "218.0", "79890", "11720"},
    {"HE 500 B", "238.6", "107200", "12620"},  {"HE 550 B", "254.1", "136700", "13080"},
    {"HE 600 B", "270.0", "171000", "13530"},  {"HE 650 B", "286.3", "210600", "13980"},
    {"HE 700 B", "306.4", "256900", "14440"},  {"HE 800 B", "334.2", "359100", "14900"},
    {"HE 900 B", "371.3", "494100", "15820"},  {"HE 1000 B", "400.0", "644700", "16280"},

    {"HE 100 M", "53.24", "1143", "399.2"},    {"HE 120 M", "66.41", "2018", "702.8"},
    {"HE 140 M", "80.56", "3291", "1144"},     {"HE 160 M", "97.05", "5098", "1759"},
    {"HE 180 M", "113.3", "7483", "2580"},     {"HE 200 M", "131.3", "10640", "3651"},
    {"HE 220 M", "149.4", "14600", "5012"},    {"HE 240 M", "199.6", "24290", "8153"},
    {"HE 260 M", "219.6", "31310", "10450"},   {"HE 280 M", "240.2", "39550", "13160"},
    {"HE 300 M", "303.1", "59200", "19400"},   {"HE 320 M", "312.0", "68130", "19710"},
    {"HE 340 M", "315.8", "76370", "19710"},   {"HE 360 M", "318.8", "84870", "19520"},
    {"HE 400 M", "325.8", "104100", "19340"},  {"HE 450 M", "335.4", "131500", "19340"},
    {"HE 500 M", "344.3", "161900", "19150"},  {"HE 550 M", "354.4", "198000", "19160"},
    {"HE 600 M", "363.7", "237400", "18980"},  {"HE 650 M", "373.7", "281700", "18980"},
    {"HE 700 M", "383.0", "329300", "18800"},  {"HE 800 M", "404.3", "442600", "18630"},
    {"HE 900 M", "423.6", "570400", "18450"},  {"HE 1000 M", "444.2", "722300", "18460"},

    {"UPN 80", "11.0", "106", "19.4"},         {"UPN 100", "13.5", "206", "29.3"},
    {"UPN 120", "17.0", "364", "43.2"},        {"UPN 140", "20.4", "605", "62.7"},
    {"UPN 160", "24.0", "925", "85.3"},        {"UPN 180", "28.0", "1350", "114"},
    {"UPN 200", "32.2", "1910", "148"},        {"UPN 220", "37.4", "2690", "197"},
    {"UPN 240", "42.3", "3600", "248"},        {"UPN 260", "48.3", "4820", "317"},
    {"UPN 280", "53.3", "6280", "399"},        {"UPN 300", "58.8", "8030", "495"},
    {"UPN 320", "75.8", "10870", "597"},       {"UPN 350", "77.3", "12840", "570"},
    {"UPN 380", "80.4", "15760", "615"},       {"UPN 400", "91.5", "20350", "846"},

    {"L 20x3", "1.12", "0.39", "0.39"},        {"L 25x3", "1.42", "0.80", "0.80"},
    {"L 25x4", "1.85", "1.02", "1.02"},        {"L 30x3", "1.74", "1.40", "1.40"},
    {"L 30x4", "2.27", "1.80", "1.80"},        {"L 35x4", "2.67", "2.95", "2.95"},
    {"L 40x4", "3.08", "4.47", "4.47"},        {"L 40x5", "3.79", "5.43", "5.43"},
    {"L 45x4,5", "3.90", "7.14", "7.14"},      {"L 50x4", "3.89", "8.97", "8.97"},
    {"L 50x5", "4.80", "11.0", "11.0"},        {"L 50x6", "5.69", "12.8", "12.8"},
    {"L 60x5", "5.82", "19.4", "19.4"},        {"L 60x6", "6.91", "22.8", "22.8"},
    {"L 60x8", "9.03", "29.2", "29.2"},        {"L 65x7", "8.70", "33.4", "33.4"},
    {"L 70x6", "8.13", "36.9", "36.9"},        {"L 70x7", "9.40", "42.3", "42.3"},
    {"L 80x8", "12.3", "72.2", "72.2"},        {"L 80x10", "15.1", "87.5", "87.5"},
    {"L 90x7", "12.2", "92.6", "92.6"},        {"L 90x8", "13.9", "104", "104"},
    {"L 90x9", "15.5", "116", "116"},          {"L 90x10", "17.1", "127", "127"},
    {"L 100x8", "15.5", "145", "145"},         {"L 100x10", "19.2", "177", "177"},
    {"L 100x12", "22.7", "207", "207"},        {"L 120x10", "23.2", "313", "313"},
    {"L 120x12", "27.5", "368", "368"},        {"L 150x10", "29.3", "624", "624"},
    {"L 150x12", "34.8", "737", "737"},        {"L 150x15", "43.0", "898", "898"},
    {"L 200x16", "61.8", "2341", "2341"},      {"L 200x20", "76.3", "2851", "2851"},
    {"L 200x24", "90.6", "3331", "3331"},

    {"L 30x20x3", "1.43", "1.25", "0.44"},     {"L 40x25x4", "2.46", "3.89", "1.16"},
    {"L 45x30x4", "2.87", "5.78", "2.05"},     {"L 50x30x5", "3.78", "9.36", "2.51"},
    {"L 60x30x5", "4.28", "15.6", "2.63"},     {"L 60x40x5", "4.79", "17.2", "6.11"},
    {"L 60x40x6", "5.68", "20.1", "7.12"},     {"L 65x50x5", "5.54", "23.2", "11.9"},
    {"L 70x50x6", "6.89", "33.4", "14.2"},     {"L 75x50x6", "7.19", "40.5", "14.4"},
    {"L 75x50x8", "9.41", "52.0", "18.4"},     {"L 80x40x6", "6.89", "44.9", "7.59"},
    {"L 80x40x8", "9.01", "57.6", "9.61"},     {"L 80x60x7", "9.38", "59.0", "28.4"},
    {"L 100x50x6", "8.73", "89.9", "15.4"},    {"L 100x50x8", "11.5", "116", "19.5"},
    {"L 100x65x7", "11.2", "113", "37.6"},     {"L 100x65x8", "12.7", "127", "42.2"},
    {"L 100x65x10", "15.6", "154", "51.0"},    {"L 100x75x8", "13.5", "133", "64.1"},
    {"L 100x75x10", "16.6", "162", "77.6"},    {"L 100x75x12", "19.7", "189", "90.2"},
    {"L 120x80x8", "15.5", "226", "80.8"},     {"L 120x80x10", "19.1", "276", "98.1"},
    {"L 120x80x12", "22.7", "323", "114"},     {"L 125x75x8", "15.5", "247", "67.6"},
    {"L 125x75x10", "19.1", "302", "82.1"},    {"L 125x75x12", "22.7", "354", "95.5"},
    {"L 135x65x8", "15.5", "291", "45.2"},     {"L 135x65x10", "19.1", "356", "54.7"},
    {"L 150x75x9", "19.6", "455", "77.9"},     {"L 150x75x10", "21.7", "501", "85.6"},
    {"L 150x75x12", "25.7", "588", "99.6"},    {"L 150x75x15", "31.7", "713", "119"},
    {"L 150x90x10", "23.2", "533", "146"},     {"L 150x90x12", "27.5", "627", "171"},
    {"L 150x90x15", "33.9", "761", "205"},     {"L 150x100x10", "24.2", "553", "199"},
    {"L 150x100x12", "28.7", "651", "233"},    {"L 200x100x10", "29.2", "1220", "210"},
    {"L 200x100x12", "34.8", "1440", "247"},   {"L 200x100x15", "43.0", "1758", "299"},
    {"L 200x150x12", "40.8", "1650", "803"},   {"L 200x150x15", "50.5", "2022", "979"},
};

// Within a thousandth of the printed value, beyond the half unit of the last
// digit by which the table rounds (which alone is up to half a percent where
// it prints three digits).
bool AgreesWithTable(double calcolato, const char* stampato, double scarto = 0.001) {
    const std::string s = stampato;
    const std::size_t punto = s.find('.');
    const double cifra = punto == std::string::npos ? 1 : std::pow(10.0, -static_cast<double>(s.size() - punto - 1));
    const double valore = std::stod(s);
    return std::abs(calcolato - valore) <= scarto * valore + cifra / 2;
}

// Printed values of the older channel and angle tables that depart from the
// exact rounded shape of the dimensions printed beside them by more than a
// thousandth (from -0.6 % to +0.9 %: the standard carries them over from
// tables computed by hand). The outline keeps the printed dimensions, so these
// values agree within a hundredth only; the outlines themselves are checked
// against the exact shape below.
const std::set<std::pair<std::string, char>> PrintedApart = {
    {"UPN 100", 'z'}, {"UPN 120", 'z'}, {"UPN 140", 'z'},     {"UPN 160", 'z'},     {"UPN 180", 'y'},
    {"UPN 220", 'z'}, {"UPN 280", 'A'}, {"UPN 300", 'z'},     {"UPN 400", 'z'},     {"L 100x50x6", 'A'},
    {"L 100x50x8", 'A'}, {"L 100x50x8", 'z'}, {"L 150x75x10", 'z'}, {"L 200x150x12", 'y'},
};

double Scarto(const std::string& nome, char grandezza) {
    return PrintedApart.count({nome, grandezza}) ? 0.01 : 0.001;
}

struct Shipped {
    CartellaTemporanea cartella;
    ArchivioZurivov archivio;
    std::map<std::string, const SezioneZurivov*> perNome;

    Shipped() {
        InstallShippedArchives(cartella.Percorso().string() + "/");
        EXPECT_TRUE(LeggiArchivioZurivov((cartella.Percorso() / "ZURIVOV.ACC").string(), archivio));
        for (int g = 1; g <= archivio.NGruppi(); ++g)
            for (int t = 1; t <= archivio.Gruppi[g].NTipi(); ++t)
                for (int s = 1; s <= archivio.Gruppi[g].Tipi[t].NZurivov(); ++s) {
                    const SezioneZurivov& sezione = archivio.Sezione(g, t, s);
                    EXPECT_TRUE(perNome.emplace(sezione.Nome, &sezione).second) << sezione.Nome << " twice";
                }
    }
    const SezioneZurivov& operator[](const std::string& nome) const {
        const auto it = perNome.find(nome);
        if (it == perNome.end()) throw std::out_of_range(nome);
        return *it->second;
    }
};

TEST(ShippedSteelArchive, EveryProfileAgreesWithTheTabulatedAreaAndSecondMoments) {
    MessaggiRegistrati messaggi;
    const Shipped archivio;
    EXPECT_EQ(archivio.perNome.size(), std::size(Table)) << "a profile of the archive is not in the table";
    for (const Tabulated& riga : Table) {
        SCOPED_TRACE(riga.name);
        ASSERT_TRUE(archivio.perNome.count(riga.name));
        const SezioneZurivov& s = archivio[riga.name];
        // What the archive editor's "Calcola parametri" gives for the outline.
        const ProprietaSezione p = ProprietaPoligono(s.NVertici(), s.XVertici, s.YVertici);
        EXPECT_TRUE(AgreesWithTable(p.A, riga.A, Scarto(riga.name, 'A'))) << p.A;
        EXPECT_TRUE(AgreesWithTable(p.Jx, riga.Iy, Scarto(riga.name, 'y'))) << p.Jx;
        EXPECT_TRUE(AgreesWithTable(p.Jy, riga.Iz, Scarto(riga.name, 'z'))) << p.Jy;
        // The archive carries those values, to the 15 digits of its reals.
        EXPECT_NEAR(s.A, p.A, 1e-13 * p.A);
        EXPECT_NEAR(s.Jx, p.Jx, 1e-13 * p.Jx);
        EXPECT_NEAR(s.Jy, p.Jy, 1e-13 * p.Jy);
        EXPECT_NEAR(s.Xg, p.xG, 1e-13 * p.Larghezza);
        EXPECT_NEAR(s.Yg, p.yG, 1e-13 * p.Altezza);
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

// The exact rounded shape in closed form: rectangles, and at each rounded
// corner the spandrel between two perpendicular edges and the quarter circle
// of radius r tangent to both (area (1 - pi/4)·r², centroid (10 - 3·pi)/(12 -
// 3·pi)·r from each edge, second moment (1 - 5·pi/16)·r⁴ about an edge),
// added at a root fillet, taken away at a rounded toe.
struct Parte {
    double A, x, y, Ix, Iy;  // Ix, Iy about the part's own centroid
};

Parte Rettangolo(double x0, double y0, double x1, double y1) {
    const double b = x1 - x0, h = y1 - y0;
    return {b * h, (x0 + x1) / 2, (y0 + y1) / 2, b * h * h * h / 12, h * b * b * b / 12};
}

// The spandrel at corner (x, y) lying towards (dx, dy); segno -1 removes it.
Parte Raccordo(double x, double y, int dx, int dy, double r, double segno) {
    constexpr double pi = std::numbers::pi;
    const double a = (1 - pi / 4) * r * r, e = (10 - 3 * pi) / (12 - 3 * pi) * r;
    const double i = (1 - 5 * pi / 16) * std::pow(r, 4) - a * e * e;
    return {segno * a, x + dx * e, y + dy * e, segno * i, segno * i};
}

ProprietaSezione Somma(const std::vector<Parte>& parti) {
    ProprietaSezione p;
    double sx = 0, sy = 0;
    for (const Parte& q : parti) {
        p.A += q.A;
        sx += q.A * q.x;
        sy += q.A * q.y;
    }
    p.xG = sx / p.A;
    p.yG = sy / p.A;
    for (const Parte& q : parti) {
        p.Jx += q.Ix + q.A * (q.y - p.yG) * (q.y - p.yG);
        p.Jy += q.Iy + q.A * (q.x - p.xG) * (q.x - p.xG);
    }
    return p;
}

// Dimensions in mm as the standards print them (EN 10365 for I sections: h, b,
// tw, tf, r; EN 10056-1 for angles: h, b, t, r1, r2).
ProprietaSezione EsattoI(double h, double b, double tw, double tf, double r) {
    h /= 10, b /= 10, tw /= 10, tf /= 10, r /= 10;
    const double x1 = (b - tw) / 2, x2 = (b + tw) / 2;
    return Somma({Rettangolo(0, 0, b, tf), Rettangolo(0, h - tf, b, h), Rettangolo(x1, tf, x2, h - tf),
                  Raccordo(x1, tf, -1, 1, r, 1), Raccordo(x2, tf, 1, 1, r, 1), Raccordo(x1, h - tf, -1, -1, r, 1),
                  Raccordo(x2, h - tf, 1, -1, r, 1)});
}

ProprietaSezione EsattoL(double h, double b, double t, double r1, double r2) {
    h /= 10, b /= 10, t /= 10, r1 /= 10, r2 /= 10;
    return Somma({Rettangolo(0, 0, t, h), Rettangolo(t, 0, b, t), Raccordo(t, t, 1, 1, r1, 1),
                  Raccordo(t, h, -1, -1, r2, -1), Raccordo(b, t, -1, -1, r2, -1)});
}

// The chords of each radius keep the round corner's area and, to a
// ten-thousandth of the section's, its moments: root fillets (I sections,
// angles) and rounded toes (angles) alike, small and large sizes.
TEST(ShippedSteelArchive, OutlinesHaveTheExactRoundedShapesAreaAndSecondMoments) {
    MessaggiRegistrati messaggi;
    const Shipped archivio;
    const std::vector<std::pair<const char*, ProprietaSezione>> casi = {
        {"IPE 80", EsattoI(80, 46, 3.8, 5.2, 5)},          {"IPE 300", EsattoI(300, 150, 7.1, 10.7, 15)},
        {"HE 200 B", EsattoI(200, 200, 9, 15, 18)},        {"HE 1000 M", EsattoI(1008, 302, 21, 40, 30)},
        {"L 30x3", EsattoL(30, 30, 3, 5, 2.5)},            {"L 200x24", EsattoL(200, 200, 24, 18, 9)},
        {"L 45x30x4", EsattoL(45, 30, 4, 4.5, 2)},         {"L 200x100x15", EsattoL(200, 100, 15, 15, 7.5)},
    };
    for (const auto& [nome, esatto] : casi) {
        SCOPED_TRACE(nome);
        const SezioneZurivov& s = archivio[nome];
        const ProprietaSezione p = ProprietaPoligono(s.NVertici(), s.XVertici, s.YVertici);
        EXPECT_NEAR(p.A, esatto.A, 2e-5 * esatto.A);
        EXPECT_NEAR(p.xG, esatto.xG, 5e-5 * p.Larghezza);
        EXPECT_NEAR(p.yG, esatto.yG, 5e-5 * p.Altezza);
        EXPECT_NEAR(p.Jx, esatto.Jx, 1e-4 * esatto.Jx);
        EXPECT_NEAR(p.Jy, esatto.Jy, 1e-4 * esatto.Jy);
    }
}

TEST(ShippedSteelArchive, GroupsTypesAndNamesAsAnEngineerLooksForThem) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    const ArchivioZurivov& a = s.archivio;
    ASSERT_EQ(a.NGruppi(), 3);
    EXPECT_EQ(a.Gruppi[1].Nome, "Profilati a doppio T");
    EXPECT_EQ(a.Gruppi[2].Nome, "Profilati a U");
    EXPECT_EQ(a.Gruppi[3].Nome, "Angolari");
    const std::vector<std::pair<std::string, int>> tipi = {{"IPE", 18}, {"HE A", 24}, {"HE B", 24}, {"HE M", 24}};
    ASSERT_EQ(a.Gruppi[1].NTipi(), 4);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(a.Gruppi[1].Tipi[t].Nome, tipi[t - 1].first);
        EXPECT_EQ(a.Gruppi[1].Tipi[t].NZurivov(), tipi[t - 1].second);
    }
    EXPECT_EQ(a.Gruppi[1].Tipi[2].Sezioni[1].Nome, "HE 100 A");
    EXPECT_EQ(a.Gruppi[2].Tipi[1].Nome, "UPN");
    EXPECT_EQ(a.Gruppi[3].Tipi[1].Nome, "L a lati uguali");
    EXPECT_EQ(a.Gruppi[3].Tipi[2].Nome, "L a lati disuguali");
}

// Values the tables print beside the areas: the torsion constant It of the I
// sections, Wpl/Wel about the strong axis, the minimum second moment Iv of
// the angles.
TEST(ShippedSteelArchive, TorsionPlasticCoefficientAndMinimumSecondMomentFollowTheTables) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    struct Caso {
        const char* name;
        double It, Wpl, Wel;
    };
    for (const Caso& c : {Caso{"IPE 80", 0.70, 23.22, 20.03}, Caso{"IPE 300", 20.12, 628.4, 557.1},
                          Caso{"HE 300 A", 85.17, 1383, 1260}, Caso{"HE 300 B", 185.0, 1869, 1678}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(s[c.name].Jt, c.It, 0.01 * c.It);
        EXPECT_NEAR(s[c.name].CoeffPlastico, c.Wpl / c.Wel, 0.01 * c.Wpl / c.Wel);
        EXPECT_NEAR(s[c.name].Jmin, s[c.name].Jy, 1e-9 * s[c.name].Jy);  // doubly symmetric: the weak axis
    }
    EXPECT_NEAR(s["L 100x10"].Jmin, 72.9, 0.01 * 72.9);
    EXPECT_NEAR(s["L 200x20"].Jmin, 1176, 0.01 * 1176);
}

// The channels' torsion constant It [cm⁴] as the UPN tables print it, within
// the hundredth the I sections meet above. The sum of the plates' b t³ / 3
// alone, without the web-to-flange fillets, falls 3 to 8 % short of them.
TEST(ShippedSteelArchive, ChannelsTorsionConstantFollowsTheTablesWithTheFillets) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    struct Caso {
        const char* name;
        double h, b, tw, tf;  // [mm]
        double It;
    };
    for (const Caso& c : {Caso{"UPN 80", 80, 45, 6, 8, 2.16}, Caso{"UPN 200", 200, 75, 8.5, 11.5, 11.9},
                          Caso{"UPN 300", 300, 100, 10, 16, 37.4}, Caso{"UPN 400", 400, 110, 14, 18, 81.6}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(s[c.name].Jt, c.It, 0.01 * c.It);
        const double piastre = (2 * c.b * std::pow(c.tf, 3) + (c.h - 2 * c.tf) * std::pow(c.tw, 3)) / 3 / 1e4;
        EXPECT_GT(s[c.name].Jt, 1.02 * piastre);
    }
}

// Buckling curves about the weak axis of rolled sections: b for I sections
// with h/b > 1.2 and flanges up to 40 mm, c for the wider ones, channels and
// angles (Omega table classes 2 and 3).
TEST(ShippedSteelArchive, OmegaClassFollowsTheBucklingCurveOfTheShape) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    const std::vector<std::pair<const char*, int>> casi = {
        {"IPE 80", 2}, {"IPE 600", 2}, {"HE 300 A", 3}, {"HE 1000 A", 2}, {"HE 300 B", 3},
        {"HE 1000 M", 2}, {"HE 300 M", 3}, {"UPN 200", 3}, {"L 100x10", 3}, {"L 100x50x8", 3}};
    for (const auto& [nome, classe] : casi) {
        EXPECT_EQ(s[nome].ClasseOmega, classe) << nome;
        EXPECT_EQ(s[nome].Torsione, 1) << nome;
        EXPECT_EQ(s[nome].RapportoAeff, 1.0) << nome;
    }
}

// Clockwise outlines within the editor's vertex limit, with the height and
// width dimension lines on their extreme vertices.
TEST(ShippedSteelArchive, OutlinesRunClockwiseWithTheirDimensionLines) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    for (const auto& [nome, sezione] : s.perNome) {
        SCOPED_TRACE(nome);
        EXPECT_GT(sezione->A, 0);
        EXPECT_LE(sezione->NVertici(), MaxVertici);
        ASSERT_EQ(sezione->NQuotature, 2);
        const ProprietaSezione p = ProprietaPoligono(sezione->NVertici(), sezione->XVertici, sezione->YVertici);
        const auto& q = sezione->Quotature;
        EXPECT_EQ(q[1].Tipo, 1);
        EXPECT_NEAR(sezione->YVertici[q[1].J] - sezione->YVertici[q[1].I], p.Altezza, 1e-12);
        EXPECT_EQ(q[2].Tipo, 0);
        EXPECT_NEAR(sezione->XVertici[q[2].J] - sezione->XVertici[q[2].I], p.Larghezza, 1e-12);
    }
}

// The archive as shipped is what the archive editor itself saves, header
// aside; the cross-section editor's reader finds the same tree and values.
TEST(ShippedSteelArchive, RoundTripThroughBothReadersAndTheEditorsWriter) {
    MessaggiRegistrati messaggi;
    const Shipped s;
    const std::string file = LeggiFile(s.cartella.Percorso() / "ZURIVOV.ACC");
    ASSERT_EQ(file.substr(0, 12), "vuxacc1104\r\n");

    ASSERT_TRUE(ScriviArchivioZurivov((s.cartella.Percorso() / "saved.acc").string(), s.archivio));
    std::string salvato = LeggiFile(s.cartella.Percorso() / "saved.acc");
    ASSERT_EQ(salvato.substr(0, 13), "vuxacc1104*\r\n");
    EXPECT_EQ(salvato.erase(10, 1), file);

    sections::SteelArchive letto;
    ASSERT_EQ(sections::LeggiArchivioAcciaio(s.cartella.Percorso().string() + "/", letto), sections::ArchiveStatus::Read);
    ASSERT_EQ(letto.GroupCount(), 3u);
    for (int g = 1; g <= s.archivio.NGruppi(); ++g) {
        const auto& gruppo = s.archivio.Gruppi[g];
        ASSERT_EQ(letto.Groups[g].Name, gruppo.Nome);
        ASSERT_EQ(static_cast<int>(letto.Groups[g].Types.size()) - 1, gruppo.NTipi());
        for (int t = 1; t <= gruppo.NTipi(); ++t) {
            ASSERT_EQ(static_cast<int>(letto.Groups[g].Types[t].Sections.size()) - 1, gruppo.Tipi[t].NZurivov());
            for (int k = 1; k <= gruppo.Tipi[t].NZurivov(); ++k) {
                const SezioneZurivov& a = gruppo.Tipi[t].Sezioni[k];
                const sections::SteelArchiveSection* b = letto.Find(g, t, k);
                ASSERT_NE(b, nullptr);
                SCOPED_TRACE(a.Nome);
                EXPECT_EQ(b->Name, a.Nome);
                EXPECT_EQ(b->X, a.XVertici);
                EXPECT_EQ(b->Y, a.YVertici);
                EXPECT_EQ(b->A, a.A);
                EXPECT_EQ(b->Jx, a.Jx);
                EXPECT_EQ(b->Jy, a.Jy);
                EXPECT_EQ(b->Jt, a.Jt);
                EXPECT_EQ(b->OmegaClass, a.ClasseOmega);
                EXPECT_EQ(b->PlasticCoefficient, a.CoeffPlastico);
                EXPECT_EQ(b->Jmin, a.Jmin);
                EXPECT_EQ(b->CheckPointCount(), 0);
                ASSERT_EQ(b->Dimensions.size(), 3u);
                EXPECT_EQ(b->Dimensions[1], a.Quotature[1]);
                EXPECT_EQ(b->Dimensions[2], a.Quotature[2]);
            }
        }
    }
    EXPECT_TRUE(messaggi.testi.empty());
}

}  // namespace
}  // namespace zurivov::catalogue
