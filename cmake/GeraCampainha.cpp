// Writes the program's new-order bell: two strokes of a small bell (a fundamental with the inharmonic
// partials of a struck bell, each dying away on its own), 16-bit mono PCM at 22050 Hz, about 1.4 s, as a
// RIFF/WAVE file. Made here from the formula, so the sound is the project's own.
//   GeraCampainha <output.wav>
#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

void Escreve16(std::ofstream& f, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    f.write(b, 2);
}

void Escreve32(std::ofstream& f, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((v >> (8 * i)) & 0xFF);
        f.write(&c, 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: GeraCampainha <arquivo.wav>\n");
        return 2;
    }
    constexpr int Taxa = 22050;
    constexpr double Duracao = 1.4;
    constexpr double Pi = 3.14159265358979323846;
    const int total = static_cast<int>(Taxa * Duracao);
    // Partials of a bell relative to its strike note, their loudness and how fast each one dies.
    struct Parcial {
        double razao, amplitude, decaimento;
    };
    const Parcial parciais[] = {{1.0, 1.0, 3.0}, {2.0, 0.6, 4.5}, {2.76, 0.45, 6.0}, {5.4, 0.25, 9.0}, {8.93, 0.12, 14.0}};
    // Two strokes: a higher one, then a lower one.
    struct Toque {
        double inicio, frequencia;
    };
    const Toque toques[] = {{0.0, 1318.5}, {0.45, 1046.5}};

    std::vector<double> sinal(static_cast<size_t>(total), 0.0);
    for (const Toque& t : toques)
        for (int i = static_cast<int>(t.inicio * Taxa); i < total; ++i) {
            const double s = i / static_cast<double>(Taxa) - t.inicio;
            const double ataque = std::min(1.0, s / 0.002);   // no click at the stroke
            for (const Parcial& p : parciais)
                sinal[static_cast<size_t>(i)] += ataque * p.amplitude * std::exp(-p.decaimento * s) * std::sin(2 * Pi * t.frequencia * p.razao * s);
        }
    double pico = 0;
    for (const double v : sinal)
        pico = std::max(pico, std::fabs(v));
    // The last 20 ms fade out, so playing it in a loop does not click either.
    const int cauda = Taxa / 50;
    for (int i = 0; i < cauda; ++i)
        sinal[static_cast<size_t>(total - 1 - i)] *= i / static_cast<double>(cauda);

    std::ofstream f(argv[1], std::ios::binary | std::ios::trunc);
    if (!f) {
        std::fprintf(stderr, "GeraCampainha: não foi possível escrever %s\n", argv[1]);
        return 1;
    }
    const std::uint32_t bytesDados = static_cast<std::uint32_t>(total) * 2;
    f.write("RIFF", 4);
    Escreve32(f, 36 + bytesDados);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    Escreve32(f, 16);
    Escreve16(f, 1);                // PCM
    Escreve16(f, 1);                // mono
    Escreve32(f, Taxa);
    Escreve32(f, Taxa * 2);         // bytes per second
    Escreve16(f, 2);                // bytes per sample
    Escreve16(f, 16);               // bits per sample
    f.write("data", 4);
    Escreve32(f, bytesDados);
    for (const double v : sinal)
        Escreve16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v / pico * 0.7 * 32767))));
    return f.good() ? 0 : 1;
}
