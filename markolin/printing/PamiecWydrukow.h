#pragma once

// Keeps the memory a print job gives back for the job's next page.
//
// The PDF engine takes a few hundred kilobytes for its compressor on every page and gives them
// back when the page is written. The C library's defaults return such memory to the system at
// once and map it anew for the next page, so a long job spends much of its time in page faults.
// Called once at the start of a program that prints, before anything is allocated in earnest.
void ZachowujPamiecWydrukow();
