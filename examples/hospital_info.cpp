// Creates a sample claims database in a temporary folder, opens it and prints the hospital and
// its signatory.
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include <halvoran/halvoran.hpp>

#include "halvoran_database/reference_database.hpp"

// With no argument the program works on a throwaway database; with one, it opens the database at
// that path, creating it from the sample if it is absent.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    // The process id keeps runs going on at the same time in separate folders.
    const fs::path folder =
        fs::temp_directory_path() / ("halvoran-example-" + std::to_string(::getpid()));
    const fs::path file = argc > 1 ? fs::path(argv[1]) : folder / "claims.db";
    try {
        // An existing file is opened as it is, because createSqliteDatabase throws rather than
        // overwrite one.
        if (!fs::exists(file)) {
            fs::create_directories(file.parent_path());
            halvoran::refdb::createSqliteDatabase(file.string(), true);
            std::cout << "Created the sample claims database " << file.string() << "\n";
        }
        halvoran::clsHalvoran record;
        record.InitConnection("Provider=SQLite;Data Source=" + file.string());
        const auto hospital = record.Hospital();
        const auto signatory = record.Signatory();
        std::cout << "Hospital:   " << hospital->HospitalName() << "\n"
                  << "            " << hospital->Address() << "\n"
                  << "Accredited: " << hospital->AccrNumber() << " (category "
                  << hospital->Category() << ", " << hospital->Beds() << " beds)\n"
                  << "Signatory:  " << signatory->SignatoryName() << ", "
                  << signatory->OfficialCapacity() << "\n";
    } catch (const halvoran::Error& e) {
        std::cerr << "hospital_info: " << e.source() << ": " << e.description() << " (error "
                  << e.number() << ")\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "hospital_info: " << e.what() << "\n";
        return 1;
    }
    // Only the folder this run made for itself is deleted; a database named on the command line
    // stays. The record and the objects read from it went out of scope with the try block.
    if (argc <= 1) fs::remove_all(folder);
    return 0;
}
