"""Prints what python-docx finds in a multi-image Word report, as JSON:
headings with their style, tables with their cell texts, picture counts per
cell and the first row's shading, and the inline pictures' sizes (EMU)."""
import json, sys
import docx
from docx.table import Table
from docx.text.paragraph import Paragraph
d = docx.Document(sys.argv[1])
W = "{http://schemas.openxmlformats.org/wordprocessingml/2006/main}"
out = {"headings": [], "tables": [], "shapes": []}
for el in d.element.body.iterchildren():
    tag = el.tag.split("}")[1]
    if tag == "p":
        p = Paragraph(el, d)
        if p.style is not None and p.style.name.startswith("Heading"):
            out["headings"].append({"text": p.text, "style": p.style.name})
    elif tag == "tbl":
        t = Table(el, d)
        rows = [[c.text for c in r.cells] for r in t.rows]
        pics = [[len(c._tc.xpath(".//pic:pic")) for c in r.cells] for r in t.rows]
        fills = []
        for c in t.rows[0].cells:
            shd = c._tc.find(W + "tcPr/" + W + "shd")
            fills.append(shd.get(W + "fill") if shd is not None else "")
        out["tables"].append({"rows": rows, "pictures": pics, "headerFill": fills})
for s in d.inline_shapes:
    out["shapes"].append({"w": int(s.width), "h": int(s.height)})
print(json.dumps(out))
