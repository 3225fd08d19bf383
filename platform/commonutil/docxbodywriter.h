#pragma once

#include "docxdocument.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <utility>
#include <vector>

// Writes the main part of a Word package (word/document.xml) for
// DocxDocument: paragraphs, picture lines and tables in WordprocessingML on
// an A4 page. Each picture's bytes are collected in media under the part
// name its drawing refers to (relationship mediaRelId of its index).
class DocxBodyWriter
{
public:
    using MediaList = std::vector<std::pair<QString, QByteArray>>;

    // Page geometry in twentieths of a point: A4, 72 pt above and below the
    // text, 90 pt left and right.
    static constexpr int PageWidth = 11906;
    static constexpr int PageHeight = 16838;
    static constexpr int MarginTopBottom = 1440;
    static constexpr int MarginLeftRight = 1800;
    static constexpr int TextWidthTwips = PageWidth - 2 * MarginLeftRight;

    explicit DocxBodyWriter(QByteArray *out);

    // The document element with its namespaces, and the body's start.
    void startDocument();
    // A last empty paragraph, the section properties and the ends.
    void finishDocument();

    void paragraph(const QString &text, int alignment, qreal pointSize, bool bold, bool keepWithNext = false,
                   int headingLevel = 0, const QString &fontFamily = QString());
    void pictureParagraph(const DocxDocument::Picture &picture, int alignment);
    void table(const DocxDocument::Table &t);

    // The relationship id of the picture of this index in media.
    static QString mediaRelId(size_t index);

    QXmlStreamWriter xml;
    MediaList media;

private:
    void section();
    void valueElement(const QString &name, std::initializer_list<std::pair<const char *, QString>> attributes);
    void paragraphProperties(int alignment, bool keepWithNext = false, int headingLevel = 0);
    void runProperties(qreal pointSize, bool bold, const QString &fontFamily);
    // One run; line breaks become <w:br/>, tabs <w:tab/>.
    void runs(const QString &rawText, qreal pointSize, bool bold, const QString &fontFamily = QString());
    void cell(const DocxDocument::Cell &c, int width, bool header);
    void drawing(const DocxDocument::Picture &picture);
};
