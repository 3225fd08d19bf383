<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Wykonać kalibrację fuzji?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Kalibracja fuzji</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Regulacja fuzji</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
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
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Izoterma przedziałowa</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Izoterma powyżej</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Izoterma poniżej</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcjonalna</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
