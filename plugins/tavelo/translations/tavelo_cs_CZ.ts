<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Provést kalibraci fúze?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Kalibrace fúze</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Nastavení fúze</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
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
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma v intervalu</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma nad</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma pod</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ruční</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcionální</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
