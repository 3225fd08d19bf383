<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Punto centrale</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto freddo</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valori di temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caldo</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Immagine visibile</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Immagine termica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Immagine nell'immagine</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Immagine fusa</translation>
    </message>
</context>
<context>
    <name>MenuTool</name>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>删除 (Delete)</source>
        <translation>Elimina (Canc)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Confronto aree</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cerchio (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punto (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linea (L)</translation>
    </message>
</context>
</TS>
