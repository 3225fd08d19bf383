<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Perform fusion calibration?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Fusion calibration</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Fusion adjustment</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
    <message>
        <source>中心点</source>
        <translation>Center spot</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Cold spot</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Temperature values</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Hot spot</translation>
    </message>
</context>
<context>
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherm interval</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherm above</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherm below</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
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
