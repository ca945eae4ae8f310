#pragma once

#include <filesystem>
#include <string>

/// A file's whole contents, or nothing when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// The key that the shipped profile manager encrypts saves with, as its template gives it.
std::string SaveKey();
