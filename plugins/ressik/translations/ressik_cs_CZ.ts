<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Hodnoty teploty</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Viditelný obraz</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Termální obraz</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz v obraze</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fúzní obraz</translation>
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
        <translation>Smazat (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porovnání oblastí</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Kruh (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Bod (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Obdélník</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Čára (L)</translation>
    </message>
</context>
</TS>
