<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Eseguire la calibrazione della fusione?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Calibrazione fusione</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regolazione fusione</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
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
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma intervallo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma sopra</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma sotto</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporzionale</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
