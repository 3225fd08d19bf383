<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalySisTavelo</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>是否进行融合校准</source>
        <translation>Effectuer le calibrage de la fusion ?</translation>
    </message>
    <message>
        <source>融合校准</source>
        <translation>Calibrage de la fusion</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Réglage de la fusion</translation>
    </message>
</context>
<context>
    <name>MenuMarkTavelo</name>
    <message>
        <source>中心点</source>
        <translation>Point central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Point froid</translation>
    </message>
    <message>
        <source>温度值</source>
        <translation>Valeurs de température</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Point chaud</translation>
    </message>
</context>
<context>
    <name>MenuScaleTavelo</name>
    <message>
        <source>区间等温</source>
        <translation>Isotherme intervalle</translation>
    </message>
    <message>
        <source>向上等温</source>
        <translation>Isotherme au-dessus</translation>
    </message>
    <message>
        <source>向下等温</source>
        <translation>Isotherme en dessous</translation>
    </message>
    <message>
        <source>手动等温</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>比例等温</source>
        <translation>Proportionnel</translation>
    </message>
    <message>
        <source>自动等温</source>
        <translation>Auto</translation>
    </message>
</context>
</TS>
