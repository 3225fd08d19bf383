#include "wordapplication.h"

WordApplication::WordApplication() = default;
WordApplication::~WordApplication() = default;

DocxDocument *WordApplication::newDocument()
{
    m_documents.push_back(std::make_unique<DocxDocument>());
    m_active = m_documents.back().get();
    m_openTable = nullptr;
    return m_active;
}
