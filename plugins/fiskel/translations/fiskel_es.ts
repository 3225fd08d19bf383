<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisFiskel</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Ajuste de fusión</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superresolución</translation>
    </message>
</context>
<context>
    <name>MenuAnalysisFiskel</name>
    <message>
        <source>色条工具</source>
        <translation>Escala de colores</translation>
    </message>
    <message>
        <source>色板切换</source>
        <translation>Cambiar paleta</translation>
    </message>
</context>
<context>
    <name>MenuCentreFiskel</name>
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
    <name>MenuImageFiskel</name>
    <message>
        <source>可见光</source>
        <translation>Imagen visible</translation>
    </message>
    <message>
        <source>热成像</source>
        <translation>Imagen térmica</translation>
    </message>
    <message>
        <source>画中画</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>融合图</source>
        <translation>Imagen fusionada</translation>
    </message>
</context>
<context>
    <name>MenuPaletteFiskel</name>
    <message>
        <source>彩虹</source>
        <translation>Arcoíris</translation>
    </message>
    <message>
        <source>熔岩</source>
        <translation>Lava</translation>
    </message>
    <message>
        <source>白热</source>
        <translation>Blanco caliente</translation>
    </message>
    <message>
        <source>红热</source>
        <translation>Rojo caliente</translation>
    </message>
    <message>
        <source>铁红</source>
        <translation>Hierro</translation>
    </message>
    <message>
        <source>高彩虹</source>
        <translation>Arcoíris HC</translation>
    </message>
    <message>
        <source>黑热</source>
        <translation>Negro caliente</translation>
    </message>
</context>
<context>
    <name>MenuScaleFiskel</name>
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
</context>
<context>
    <name>MenuToolFiskel</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>点</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>矩形</source>
        <translation>Rectángulo</translation>
    </message>
</context>
</TS>
