<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>¿Realizar la calibración de fusión?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Calibración de fusión</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Ajuste de fusión</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valores de temperatura</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
<context>
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isoterma de intervalo</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isoterma por encima</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isoterma por debajo</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proporcional</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
