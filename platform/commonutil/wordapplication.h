#pragma once

#include "commonutil_global.h"
#include "docxdocument.h"

#include <memory>
#include <vector>

// The word processor that WordExportUtil drives, one per report job. On
// this platform it is no outside program: it holds the documents it
// created (DocxDocument) and where the next insertion goes, and is always
// available. Not thread-safe; a job uses its own from creation to deletion.
class COMMONUTIL_EXPORT WordApplication
{
public:
    WordApplication();
    ~WordApplication();
    WordApplication(const WordApplication &) = delete;
    WordApplication &operator=(const WordApplication &) = delete;

    bool isStarted() const { return m_started; }
    void start() { m_started = true; }

    // A new empty document that becomes the active one; owned here.
    DocxDocument *newDocument();
    // The document insertions go to; null before newDocument.
    DocxDocument *activeDocument() const { return m_active; }

    // The table being filled between createTable and endTable, or null.
    DocxDocument::Table *openTable() const { return m_openTable; }
    void setOpenTable(DocxDocument::Table *table) { m_openTable = table; }

private:
    bool m_started = false;
    std::vector<std::unique_ptr<DocxDocument>> m_documents;
    DocxDocument *m_active = nullptr;
    DocxDocument::Table *m_openTable = nullptr;
};
