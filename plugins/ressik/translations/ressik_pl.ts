<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>MenuCentre</name>
    <message>
        <source>中心点</source>
        <translation>Punkt centralny</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punkt zimny</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Wartości temperatury</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punkt gorący</translation>
    </message>
</context>
<context>
    <name>MenuImage</name>
    <message>
        <source>可见光</source>
        <translation>Obraz widzialny</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Obraz termiczny</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Obraz fuzji</translation>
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
        <translation>Usuń (Delete)</translation>
    </message>
    <message>
        <source>区域对比</source>
        <translation>Porównanie obszarów</translation>
    </message>
    <message>
        <source>圆形 (C)</source>
        <translation>Okrąg (C)</translation>
    </message>
    <message>
        <source>点 (P)</source>
        <translation>Punkt (P)</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>线 (L)</source>
        <translation>Linia (L)</translation>
    </message>
</context>
</TS>
