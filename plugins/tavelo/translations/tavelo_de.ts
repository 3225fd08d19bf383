<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Fusionskalibrierung durchführen?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Fusionskalibrierung</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusionsanpassung</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
    <message>
        <source>中心点</source>
        <translation>Mittelpunkt</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Kaltpunkt</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperaturwerte</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Heißpunkt</translation>
    </message>
</context>
<context>
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme Intervall</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme oberhalb</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme unterhalb</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
