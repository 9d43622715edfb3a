/*
 * Writes a bitmap into RTF text as a \pict group of hexadecimal digits, and turns such digits back
 * into bytes. SalvaBitmap sends a TBs the blocks of an ordinary bitmap file: file header, info
 * header, colours, pixels. TBs::Write tells them apart by call order, dropping the first, building
 * the RTF header from the second and passing the rest on as digits. ScriviBitmapRTF then closes
 * the group, unless the info header was refused.
 */
#include "dorvan/core/TxtBmp.h"

#include <array>

#include "foundation/GrafB.h"
#include "foundation/TxtFls.h"

namespace dorvan {

namespace {

// Two digits a byte, so a full row holds 38 bytes.
constexpr int ColonneRiga = 76;

void Metti16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Metti32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Metti16(b, v & 0xFFFF);
    Metti16(b, v >> 16);
}

std::int32_t Leggi32(const std::uint8_t* p) {
    // Each byte is made unsigned before its shift, so a high top byte cannot overflow a signed
    // int; the last cast keeps a negative height negative.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                                     (static_cast<std::uint32_t>(p[2]) << 16) |
                                     (static_cast<std::uint32_t>(p[3]) << 24));
}

int Cifra(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

}  // namespace

// Keeps a pointer to the file, which has to outlive the writing. A negative goal size leaves both
// goals out of the group.
void TBs::Inizia(suite::ScritturaTesto& file, int larghezzaGoal, int altezzaGoal) {
    file_ = &file;
    stato_ = -1;
    PicturaAperta = true;
    larghezzaGoal_ = larghezzaGoal;
    altezzaGoal_ = altezzaGoal;
}

void TBs::ScriviDati(const std::uint8_t* dati, long count) {
    static constexpr char esadecimali[] = "0123456789ABCDEF";
    std::string riga;
    int colonna = 1;
    for (long i = 0; i < count; ++i) {
        // A full row is flushed when another byte needs room, so the 40-byte info header gives
        // rows of 76 and 4 digits.
        if (colonna > ColonneRiga) {
            file_->ScriviRiga(riga);
            riga.clear();
            colonna = 1;
        }
        riga += esadecimali[dati[i] >> 4];
        riga += esadecimali[dati[i] & 0xF];
        colonna += 2;
    }
    if (!riga.empty()) file_->ScriviRiga(riga);
}

// States: -1 awaits the file header, -2 the info header, -3 passes data on, -4 drops it. One call
// has to carry one whole header. The result is count even for dropped bytes.
long TBs::Write(const void* buffer, long count) {
    const auto* dati = static_cast<const std::uint8_t*>(buffer);
    switch (stato_) {
        case -1:
            stato_ = -2;
            break;
        case -2:
            // Nothing has been written yet at this point, so a refused header needs no closing
            // brace.
            if (count != 40) {
                PicturaAperta = false;
                stato_ = -4;
                break;
            }
            stato_ = -3;
            {
                const std::int32_t larghezza = Leggi32(dati + 4);
                const std::int32_t altezza = Leggi32(dati + 8);
                const int bit = dati[14] | (dati[15] << 8);
                file_->ScriviRiga("{\\pict\\picw" + std::to_string(larghezza) + "\\pich" + std::to_string(altezza));
                if (larghezzaGoal_ >= 0 && altezzaGoal_ >= 0)
                    file_->ScriviRiga("\\picwgoal" + std::to_string(larghezzaGoal_) + "\\pichgoal" +
                                      std::to_string(altezzaGoal_));
                // Rows are padded to 32 bits: 10 pixels of 24 bits make 240 bits, so 8 words or 32
                // bytes.
                const long long riga = 4 * ((static_cast<long long>(larghezza) * bit + 31) / 32);
                file_->ScriviRiga("\\dibitmap0\\wbmbitspixel" + std::to_string(bit) + "\\wbmplanes1\\wbmwidthbytes" +
                                  std::to_string(riga));
            }
            ScriviDati(dati, count);
            break;
        case -3:
            ScriviDati(dati, count);
            break;
        default:
            break;
    }
    return count;
}

// Moves nothing: origin 0 echoes the offset, 1 gives 0, other values give the state number.
long TBs::Seek(long offset, int origin) const {
    switch (origin) {
        case 0: return offset;
        case 1: return 0;
        default: return stato_;
    }
}

long TBs::Read(suite::FileTesto& file, void* buffer, long count) {
    auto* dati = static_cast<std::uint8_t*>(buffer);
    for (long i = 0; i < count; ++i) {
        // With fewer than two digits left a new line is fetched, so an odd last digit is dropped.
        // Short lines are filled with zeros: "A" alone gives 160, an empty line one zero byte.
        if (posizione_ + 2 > riga_.size()) {
            riga_ = file.LeggiRiga();
            posizione_ = 0;
        }
        const char alta = posizione_ < riga_.size() ? riga_[posizione_] : '0';
        const char bassa = posizione_ + 1 < riga_.size() ? riga_[posizione_ + 1] : '0';
        dati[i] = static_cast<std::uint8_t>(Cifra(alta) * 16 + Cifra(bassa));
        posizione_ += 2;
    }
    return count;
}

void SalvaBitmap(const BitmapDIB& b, TBs& stream) {
    const std::uint32_t tabella = static_cast<std::uint32_t>(b.Colori.size()) * 4;
    const std::uint32_t dati = static_cast<std::uint32_t>(b.LunghezzaRiga()) * static_cast<std::uint32_t>(b.Altezza);
    std::vector<std::uint8_t> testa;
    testa.push_back('B');
    testa.push_back('M');
    Metti32(testa, 14 + 40 + tabella + dati);
    Metti32(testa, 0);
    // Offset of the pixels: 54 without a colour table, 1078 with 256 colours.
    Metti32(testa, 14 + 40 + tabella);
    stream.Write(testa.data(), static_cast<long>(testa.size()));

    std::vector<std::uint8_t> info;
    Metti32(info, 40);
    Metti32(info, static_cast<std::uint32_t>(b.Larghezza));
    Metti32(info, static_cast<std::uint32_t>(b.Altezza));
    Metti16(info, 1);
    Metti16(info, static_cast<std::uint32_t>(b.BitPerPixel));
    Metti32(info, 0);  // no compression
    Metti32(info, dati);
    Metti32(info, static_cast<std::uint32_t>(b.RisoluzioneX));
    Metti32(info, static_cast<std::uint32_t>(b.RisoluzioneY));
    Metti32(info, static_cast<std::uint32_t>(b.Colori.size()));
    Metti32(info, 0);
    stream.Write(info.data(), static_cast<long>(info.size()));

    if (!b.Colori.empty()) {
        std::vector<std::uint8_t> colori;
        // The fourth byte of a table entry is reserved and kept at 0.
        for (std::uint32_t c : b.Colori) Metti32(colori, c & 0xFFFFFF);
        stream.Write(colori.data(), static_cast<long>(colori.size()));
    }
    if (!b.Pixel.empty()) stream.Write(b.Pixel.data(), static_cast<long>(b.Pixel.size()));
}

void ScriviBitmapRTF(suite::ScritturaTesto& file, const BitmapDIB& bitmap, int larghezzaGoal, int altezzaGoal) {
    if (bitmap.Vuota()) return;
    TBs stream;
    stream.Inizia(file, larghezzaGoal, altezzaGoal);
    SalvaBitmap(bitmap, stream);
    if (stream.PicturaAperta) file.ScriviRiga("}");
}

BitmapDIB BitmapDaPixel(const suite::PixelImage& immagine) {
    BitmapDIB b;
    // An image with fewer pixels than its size needs gives a default bitmap, so the loop below
    // does not read past the data.
    if (immagine.empty() ||
        immagine.pixels.size() < static_cast<std::size_t>(immagine.width) * static_cast<std::size_t>(immagine.height))
        return b;
    b.Larghezza = immagine.width;
    b.Altezza = immagine.height;
    b.BitPerPixel = 24;
    const int riga = b.LunghezzaRiga();
    // The zero fill also supplies the padding bytes at the row ends, which the loop does not
    // write.
    b.Pixel.assign(static_cast<std::size_t>(riga) * static_cast<std::size_t>(b.Altezza), 0);
    for (int y = 0; y < b.Altezza; ++y) {
        // Bitmap rows go from the bottom up, blue first.
        std::uint8_t* a = b.Pixel.data() + static_cast<std::size_t>(b.Altezza - 1 - y) * static_cast<std::size_t>(riga);
        for (int x = 0; x < b.Larghezza; ++x) {
            const std::uint32_t c = immagine.at(x, y);
            // A pixel of 0x112233 is stored as 0x33, 0x22, 0x11.
            a[3 * x] = static_cast<std::uint8_t>(c & 0xFF);
            a[3 * x + 1] = static_cast<std::uint8_t>((c >> 8) & 0xFF);
            a[3 * x + 2] = static_cast<std::uint8_t>((c >> 16) & 0xFF);
        }
    }
    return b;
}

void ScriviBitmapRTF(suite::ScritturaTesto& file, const suite::PixelImage& immagine, int larghezzaGoal,
                     int altezzaGoal) {
    ScriviBitmapRTF(file, BitmapDaPixel(immagine), larghezzaGoal, altezzaGoal);
}

}  // namespace dorvan
