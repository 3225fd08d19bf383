<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Utföra fusionskalibrering?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Fusionskalibrering</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsjustering</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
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
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterm intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterm över</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterm under</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionell</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
