// The settings record and the settings file Korvid2.INI.

#include "core/simulator.h"

#include "platform/profile_file.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace korvid {

namespace {

bool isBlank(char c)
{
    // Only space, tab, LF and CR count as blanks.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// &H / &O numbers: up to 16 bits they read as a signed 16-bit value, up to
// 32 bits as a signed 32-bit value; anything longer does not fit and reads 0.
double radixNumber(const std::string& digits, int radix)
{
    // The value is accumulated in 64 bits, so going past 32 bits can be caught before it wraps.
    std::uint64_t value = 0;
    for (char c : digits) {
        int d = 0;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            break;
        // Reading stops at the first digit too large for the radix: "&O19" reads 1.
        if (d >= radix)
            break;
        value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(d);
        // Anything over 32 bits reads 0, for example &H100000000.
        if (value > 0xFFFFFFFFULL)
            return 0.0;
    }
    // &HFFFF reads -1 and &H8000 -32768, while &H10000 reads 65536 and &HFFFFFFFF reads -1.
    if (value <= 0xFFFF)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

} // namespace

double numericPrefix(const std::string& text)
{
    // Blanks anywhere in the text are ignored.
    std::string s;
    // Blanks are removed first, so "1 2" reads 12 and "& H10" reads 16.
    s.reserve(text.size());
    for (char c : text) {
        if (!isBlank(c))
            s.push_back(c);
    }

    if (s.size() >= 2 && s[0] == '&') {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
        if (kind == 'H')
            return radixNumber(s.substr(2), 16);
        if (kind == 'O')
            return radixNumber(s.substr(2), 8);
        // A "&" followed by any letter other than H or O reads 0.
        return 0.0;
    }

    // Longest prefix of the form [sign] digits [. digits] [E|D [sign] digits].
    std::size_t i = 0;
    std::string number;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        number.push_back(s[i++]);
    bool mantissaDigits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        number.push_back(s[i++]);
        mantissaDigits = true;
    }
    if (i < s.size() && s[i] == '.') {
        number.push_back(s[i++]);
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            number.push_back(s[i++]);
            mantissaDigits = true;
        }
    }
    // Without a mantissa digit the text reads 0: ".", "-" or "E5".
    if (!mantissaDigits)
        return 0.0;
    // D is taken as an exponent letter too and rewritten as "e" for strtod. An exponent without
    // digits is dropped, so "12E+" reads 12.
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent.push_back(s[j++]);
        bool expDigits = false;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
            exponent.push_back(s[j++]);
            expDigits = true;
        }
        if (expDigits)
            number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    // Text such as "-0" would give negative zero from strtod; it is returned as plain 0.
    return value == 0.0 ? 0.0 : value; // no negative zero
}

std::string formatNumber(double value)
{
    // Infinities, NaN and both zeros are written as "0".
    if (!std::isfinite(value) || value == 0.0)
        return "0";
    char buffer[64];
    // Whole values below 1e15 are written without decimals (42.0 gives "42"). Other values get 15
    // significant digits in %G, so 1e20 gives "1E+20".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    else
        std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return buffer;
}

std::int16_t settingValue(const std::string& text)
{
    // Rounding is to nearest, even on ties: 2.5 gives 2 and 3.5 gives 4. A value out of range,
    // such as 32768, gives 0.
    const double value = std::nearbyint(numericPrefix(text)); // halves to even
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0)
        return 0;
    return static_cast<std::int16_t>(value);
}

void Settings::Mdef_Set()
{
    cableConnection = 1;
    memoryClear = 1;
    cpuType = 0;
    transferMode.fill(0);       // full duplex on every board
    stationAddress = {1, 0, 3}; // list positions: SA 02H (Board-2), 01H (Board-1), 04H (Board-4)
    boardClock = {0, 0, 0, 0};
    cascadeMode = 1;
    board4IOS = 5;
    board4CounterMode = 0;
    openWindow = {0, 1, 1, 1, 0, 0};
}

platform::ProfileLoad Simulator::readIniFile()
{
    // The load result is also kept in iniLoad.
    iniLoad = iniFile.load(iniPath, kSettingsFileLimit);
    return iniLoad;
}

std::string Simulator::getIniValue(const std::string& section, const std::string& key,
                                   const std::string& def) const
{
    // A stored value is normalised, so "&H10" comes back as "16" and "7abc" as "7". An empty value
    // stays empty, which settingValue reads as 0.
    const std::string stored = iniFile.read(section, key, def, 256);
    if (stored.empty())
        return {};
    return formatNumber(numericPrefix(stored));
}

bool Simulator::putIniValues(const std::string& section,
                             const std::vector<std::pair<std::string, std::string>>& values)
{
    platform::ProfileFile file;
    // The file is reloaded so that the new values merge into it as it is now on disk.
    if (file.load(iniPath, kSettingsFileLimit) == platform::ProfileLoad::Failed)
        return false; // not a file we can read: not ours to replace
    for (const auto& [key, value] : values) {
        if (!file.write(section, key, value))
            return false;
    }
    if (!file.save(iniPath))
        return false;
    // The in-memory copy is replaced only after the save succeeds, so a failed write leaves
    // iniFile and iniLoad unchanged.
    iniFile = std::move(file);
    iniLoad = platform::ProfileLoad::Ok;
    return true;
}

void Simulator::loadSettings(const std::filesystem::path& programFolder)
{
    resetSimulationState();
    iniPath = programFolder / "Korvid2.INI";
    platform::removeStaleTemporaries(iniPath);
    readIniFile();

    const auto read = [this](const std::string& key) {
        return settingValue(getIniValue("INIT", key, ""));
    };
    Settings& s = settings;
    s.cableConnection = read("CABLECONNECTION");
    s.memoryClear = read("MEMORYCLEAR");
    s.cpuType = read("CPUTYPE");
    s.transferMode[0] = read("TRANSFER");
    // One TRANSFER value is copied to all five boards.
    for (int i = 1; i < 5; ++i)
        s.transferMode[i] = s.transferMode[0];
    s.stationAddress[0] = read("SA-ZLK10");
    s.stationAddress[1] = read("SA-ZLK40");
    s.stationAddress[2] = read("SA-ZLK20");
    s.boardClock[0] = read("CLOCK-ZLK30");
    s.boardClock[1] = read("CLOCK-ZLK10");
    s.boardClock[2] = read("CLOCK-ZLK40");
    s.boardClock[3] = read("CLOCK-ZLK20");
    s.cascadeMode = read("CASCADE-ZLK10");
    s.board4IOS = read("IOS-ZLK20");
    s.board4CounterMode = read("MODE-ZLK20");
    // openWindow[0] is not read and keeps its value.
    for (int i = 1; i <= 5; ++i)
        s.openWindow[i] = read("OPENWINDOW" + std::to_string(i));
}

} // namespace korvid
