<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Centrumpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kallpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturvärden</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Varmpunkt</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Visuell bild</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Värmebild</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Bild-i-bild</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Fusionsbild</translation>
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
        <translation>Ta bort (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Områdesjämförelse</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Cirkel (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linje (L)</translation>
    </message>
</context>
</TS>
