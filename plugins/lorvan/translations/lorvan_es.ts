<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Punto central</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Punto frío</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisividad</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Perfil de temperatura</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Nivel de fusión</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Ajuste de fusión</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superresolución</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Punto caliente</translation>
    </message>
</context>
</TS>
