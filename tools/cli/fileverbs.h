#pragma once
// The verbs that work on files only: show, export-csv, import-csv.

#include "cliargs.h"

// show FILE [--json]: the decoded content as a table or JSON on standard output.
int runShow(const CliArgs &args);

// export-csv FILE [-o CSV]: the non-empty channels as CSV.
int runExportCsv(const CliArgs &args);

// import-csv FILE CSV -o OUT: the CSV's channels put into the image, saved as OUT.
int runImportCsv(const CliArgs &args);
