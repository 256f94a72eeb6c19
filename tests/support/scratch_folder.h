/*
 * Gives one test its own folder under the system temp directory, created at construction and
 * removed with all its contents at destruction. The static write and read move whole files as raw
 * bytes, and makeReadOnly strips write permission, then checks that writes really fail.
 */
#pragma once

// A fresh temporary folder for one test, removed with everything in it when
// the test ends.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>
#include <vector>

namespace korvid::test {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix)
    {
        std::random_device rd;
        // Two random numbers after the prefix make a clash with another test's folder unlikely.
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        // Owner permissions go back first, so a folder that makeReadOnly left read-only can still
        // be emptied; errors land in ec, so the destructor never throws.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    static void write(const std::filesystem::path& file, const std::string& bytes)
    {
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Names of everything in the folder.
    std::vector<std::filesystem::path> entries() const
    {
        std::vector<std::filesystem::path> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(e.path().filename());
        return names;
    }
    // Makes the folder read-only; false when that does not stop writes
    // (running as root).
    bool makeReadOnly() const
    {
        std::filesystem::permissions(path_, std::filesystem::perms::owner_read |
                                                std::filesystem::perms::owner_exec);
        const std::filesystem::path probe = path_ / "probe";
        // Creating a probe file tests the permissions for real; the probe is removed whatever
        // happened.
        const bool writable = static_cast<bool>(std::ofstream(probe));
        std::error_code ec;
        std::filesystem::remove(probe, ec);
        return !writable;
    }

private:
    std::filesystem::path path_;
};

} // namespace korvid::test
